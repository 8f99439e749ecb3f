#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/characterchoice_arrows.h"
#include "platform/clock.h"
#include "playfield/routes/planner.h"
#include "services/language_table.h"
#include "services/vocabulary.h"

namespace platform::gui {
struct Style;
}

namespace wex {

class GameLogic;
class Level;
class Player;
class Zombie;
struct GameInfo;

/// The session store. It lives for the whole run, and holds what one scene hands to the next, the
/// levels, the language table and the measures of the screen. The profile must be created first.
class DontDestroy : public platform::Component {
 public:
  static inline Ref<DontDestroy> Instance;

  DontDestroy();
  ~DontDestroy() override;
  void OnCreated() override;

  // The session.

  /// Empty when the level-settings text could not be read.
  std::vector<Level> GameLevels;
  int CurrentGameLevel = 0;
  int GameNumber = 0;
  int GameRound = 0;
  bool ShowAdvert = false;
  std::shared_ptr<const GameInfo> CurrentPlayersInfo;
  std::shared_ptr<const GameInfo> OppositionPlayersInfo;
  std::vector<std::string> AchievementList;
  std::vector<SpritePtr> BackgroundSprites;
  /// Of the game just finished, in whole seconds.
  std::int64_t TotalGameTime = 0;
  /// Whether the play time of the game just finished was kept in the profile.
  bool PlayTimeStored = true;
  Ref<GameLogic> CurrentGameLogic;
  Ref<Player> CurrentPlayer;
  Ref<SceneObject> CurrentHudCanvas;
  Ref<SceneObject> NetworkGameEngine;

  /// Whether `GameLevels` has one of that index.
  bool HasLevel(int level) const;
  /// The record that `CurrentGameLevel` names; null when there is none.
  const Level* CurrentLevel() const;
  CharacterchoiceArrows::CHARACTER_CHOICE GetPlayAs() const { return playAsTobin; }
  void SetPlayAs(CharacterchoiceArrows::CHARACTER_CHOICE character) { playAsTobin = character; }
  bool IsSinglePlayerGame() const { return singlePlayerGame; }
  void SetSinglePlayerGame(bool single) { singlePlayerGame = single; }
  // These load the game scene at once, as Tobin and as Tilda. Neither changes the mode.
  static void StartSinglePlayerGame();
  static void StartMultiplayerGame();
  /// 0 up to n = 0, and never more than the largest `int`.
  static int Fibonacci(int n);

  // The language.

  /// Empty for a blank key, and the language's words for "missing" for an unknown one.
  std::string GetLanguageString(std::string_view key) const;
  /// Replaces the table by that of "gb", "us" or "d".
  void GetLanguageStrings(std::string_view code);
  /// None after a load that failed.
  const std::optional<LanguageTable>& LanguageDictionary() const { return languageDictionary; }

  // The screen.

  using Matrix = std::array<std::array<float, 4>, 4>;
  static constexpr int guiWidth = 192;
  static constexpr Color FullOpacity{1, 1, 1, 1};
  /// The game's top bar narrowed the extent when it was last worked out.
  bool BordersVisible = false;

  /// The bounds of the player's centre, not a corner and a size: `x` is the left one, `y` the top,
  /// `width` the right and `height` the bottom. All are 0 until there has been a player to measure.
  Rect GetScreenExtent(bool recalculate);
  bool IsInScreenExtent(Vec2 point) const { return screen.containment.Contains(point); }
  bool IsInInflatedScreenExtent(Vec2 point) const { return screen.inflated.Contains(point); }
  /// The screen's size over 1920 by 1080.
  Vec2 GetScreenScale() const { return screen.scale; }
  Matrix GetVirtualMatrix() const;
  float HalfPlayerWidth() const { return screen.halfPlayer.x; }
  float QuarterPlayerWidth() const { return screen.halfPlayer.x / 2; }
  float HalfPlayerHeight() const { return screen.halfPlayer.y; }

  /// For the object's sprite, or for one of `size` texels unless that is zero.
  static Vec3 CalculatePixelSizes(Ref<SceneObject> object, Vec2 size);
  // In pixels.
  static int CalculateHeightOfText(std::string_view text, const platform::FontPtr& font, int size);
  static int CalculateLengthOfText(std::string_view text, const platform::FontPtr& font, int size);

  /// In degrees; negative when the turn from `a` to `b` is not the way of that from `a` to `n`.
  static float SignedAngleBetween(Vec2 a, Vec2 b, Vec2 n);
  /// Whether the second line meets the first between `point1` and `point1 + direction1`, and where.
  static bool LineLineIntersection(Vec3& intersection, Vec3 point1, Vec3 direction1, Vec3 point2,
                                   Vec3 direction2);
  /// The point of the screen's border, in the world, that lies the way that the target does.
  static Vec3 LineLineIntersection(Vec2 current, Vec2 target, int screenWidth, int screenHeight);

  // The grid (dont_destroy/grid.cpp), whose work is done by `Grid`.

  using DONT_DESTROY_GRID_EDGE = GridEdge;
  static constexpr int GRID_BLOCKS_PER_ROW = kGridColumns;
  static constexpr int GRID_ROWS = kGridRows;

  /// Only the size counts: the grid is always centred on the world's origin.
  void CalculateGrid(const Rect& backgroundBounds);
  const MapRows& GridMap() const { return grid.map; }
  /// False when there are no rows, which leaves the grid empty.
  bool SetGridMap(MapRows rows);
  std::string GetCharArrayForColumnAtXPosition(int x) const;
  void GetListOfValidMapLocations();
  /// The centre of a cell, in the world.
  Vec2 GetLocationPoint(int x, int y) const;
  /// The cell of a point of the world; none off the grid.
  std::optional<IntPoint> GetMapXAndY(float x, float y) const;
  bool IsValidMapPosition(std::optional<IntPoint> cell, bool includeBuildings) const;
  bool IsValidMapPositionForFriendlies(std::optional<IntPoint> cell, bool includeBuildings) const;

  // Random draws. Each gives none when no cell fits.
  std::optional<IntPoint> GetRandomValidMapLocation(bool forPlayerOrBonus) const;
  std::optional<IntPoint> GetRandomLocationOnOutsideEdge(DONT_DESTROY_GRID_EDGE edge) const;
  static std::optional<IntPoint> GetValidMapPosition(std::string_view edge, int fixed,
                                                     bool fixedIsX);
  std::optional<Vec3> GetValidBonusPosition(int tag);
  /// Logs a cell that lies beyond the river of Two Bridges.
  static void IsInForbiddenArea(IntPoint cell, int tag, const std::string& area);

  // The zombies' routes (dont_destroy/routes.cpp), planned by `RoutePlanner`.

  /// The routes of friendly zombies count against it, but never wait for it.
  int normalZombiesToCalculatePathsForEachFrame = 5;

  void AddZombieToPathQueue(Ref<Zombie> zombie, bool friendly);
  void FrameStep() override;
  /// Says how many routes it made.
  int CalculatePathsForFSZZombies();
  void CalculatePathsForZombies(int count);
  Route CalculateRoute(const std::optional<Location>& start, const std::optional<Location>& target,
                       bool fsz) const;

  // The older options page.

  using OptionClicked = std::function<void()>;
  float SfxVolumeLevel = 0;
  float MusicVolumeLevel = 0;
  /// The text that says which change the profile could not keep; empty after one it kept.
  std::string OptionsNotSaved;
  SpritePtr TiltSelectedSprite;
  SpritePtr TiltDeSelectedSprite;
  SpritePtr JoystickLeftSelectedSprite;
  SpritePtr JoystickLeftDeSelectedSprite;
  SpritePtr JoystickRightSelectedSprite;
  SpritePtr JoystickRightDeSelectedSprite;

  void SetSoundSelectedSprite(SpritePtr sprite) { soundSelectedSprite = std::move(sprite); }
  void SetSoundDeSelectedSprite(SpritePtr sprite) { soundDeSelectedSprite = std::move(sprite); }
  void SetMusicSelectedSprite(SpritePtr sprite) { musicSelectedSprite = std::move(sprite); }
  void SetMusicDeSelectedSprite(SpritePtr sprite) { musicDeSelectedSprite = std::move(sprite); }
  TexturePtr GetSoundSelectedSpriteTexture() const;
  TexturePtr GetSoundDeSelectedSpriteTexture() const;
  TexturePtr GetMusicSelectedSpriteTexture() const;
  TexturePtr GetMusicDeSelectedSpriteTexture() const;

  /// Draws the page in a GUI pass. True when its back button was pressed.
  static bool CreateOptionsPage(Ref<SceneObject> backButton, const platform::gui::Style& style,
                                const TexturePtr& background, const SpritePtr& backSprite);
  /// A picture button in the middle of the area, under its title unless that is empty.
  static void AddOptionArea(Rect area, const TexturePtr& texture, std::string_view title,
                            const platform::gui::Style& style, float scale,
                            const OptionClicked& clicked, bool enabled);
  static void AdjustSoundFX();
  static void AdjustMusic();
  static void AdjustJoystickSide() {}
  static void PrintOutGuiStyle(std::string_view title, const platform::gui::Style& style);

 private:
  void CalculateScreenExtents();

  CharacterchoiceArrows::CHARACTER_CHOICE playAsTobin =
      CharacterchoiceArrows::CHARACTER_CHOICE::TOBIN;
  bool singlePlayerGame = true;
  std::optional<LanguageTable> languageDictionary;
  SpritePtr soundSelectedSprite;
  SpritePtr soundDeSelectedSprite;
  SpritePtr musicSelectedSprite;
  SpritePtr musicDeSelectedSprite;

  struct ScreenMeasures {
    Vec2 scale{1, 1};
    Vec2 halfPlayer;
    Rect extent;
    Rect containment;
    Rect inflated;
  } screen;

  Grid grid;
  RoutePlanner routes;
};

/// The text of a key in the chosen language: `GetLanguageString` of the one store.
std::string Translate(std::string_view key);

}  // namespace wex
