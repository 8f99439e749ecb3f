#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "bonuses/bonus.h"
#include "playfield/location.h"
#include "services/direction.h"
#include "services/frame_type.h"
#include "services/language_table.h"
#include "services/vocabulary.h"
#include "session/f_point.h"
#include "session/world_extent.h"

namespace platform {
class Widget;
}

namespace wex {

class GameLogic;
class Level;

/// Small services that every corner of the game uses.
class WexHelper {
 public:
  // The log, the running session and feedback.

  static inline Ref<GameLogic> GamesLogic;
  static inline Ref<SceneObject> DebugPanel;
  static const char* const WEX_HTTP_INFO;
  static const char* const WEX_HTTP_LOCAL_INFO;

  /// Writes a line to the platform log, and keeps it.
  static void AddDebug(std::string_view text);
  /// All that `AddDebug` has been given in this run, each line followed by "\r\n".
  static const std::string& DebugString();
  /// Also fills the session store's `CurrentPlayer`.
  static Ref<SceneObject> GetPlayer();
  /// Briefly, when the profile allows it.
  static void Vibrate();
  static void ClickAndVibrate();
  /// Colours the sprites of the direct children of `object`.
  static void ChangeSpriteRendererColour(Ref<SceneObject> object, Color colour);

  // Names, numbers and texts.

  /// Eight characters that are safe in a file name, or else ten of a wider alphabet.
  static std::string GetRandomName(bool filename);
  static std::string GetFriendlyFileName();
  /// 1 or 0, ignoring case and blanks at the ends; -1 for a blank name.
  static int DoesNameExistInList(std::string_view name, const std::vector<std::string>& list);
  /// "25h:02m:05s" or "62m:05s".
  static std::string GetTimeString(std::int64_t seconds, bool includeHours);
  /// By how much to divide what a counter has still to count, for its next step.
  static int GetDivider(int togo);
  /// By the profile's XP level.
  static FrameType GetFrameTypeBasedOnScore();
  static FrameType GetFrameTypeBasedOnScore(int level);
  /// The sum of its UTF-16 code units; -1 for a blank text.
  static int ConvertStringToInt(std::string_view text);

  // Pictures in the save folder.

  /// With no texture it deletes the file, and gives false when there is none.
  static bool SaveTextureToFile(const TexturePtr& texture, std::string_view fileName);
  /// None when the file is missing or is no picture.
  static TexturePtr LoadPNG(std::string_view fileName);

  // The device.

  static bool IsWindowsMobile() { return false; }
  static bool IsWindows10UserInteractionModeTouch() { return false; }
  static std::string GetSystemInfo(bool /*addToDebug*/) { return "NO_INFO_GIVEN"; }
  /// Opens a mail to the feedback mailbox. The body must be escaped; none gives a form to fill in.
  static void SendEmail(const std::optional<std::string>& body);
  static std::string MyEscapeURL(std::string_view text);

  // Scene objects.

  /// Shows the sprite of the object's child of that name on the object itself.
  static void SetSceneObjectImage(Ref<SceneObject> object, std::string_view childName);
  /// The first object, switched on or not, whose name contains the text.
  static Ref<SceneObject> GetSceneObject(std::string_view text);
  /// The parent itself or its first descendant of that name, switched on or not.
  static Ref<SceneObject> FindObject(Ref<SceneObject> parent, std::string_view name);
  static std::vector<Ref<SceneObject>> GetRootObjects();
  static void SetNotToBeDestroyed(const std::vector<Ref<SceneObject>>& objects);
  /// Gives the component the fields of the other. None when they are not both of the class `T`.
  template <class T>
  static Ref<T> GetCopyOf(T& component, const platform::Component& other) {
    if (typeid(component) != typeid(T) || typeid(other) != typeid(T)) return nullptr;
    return component = static_cast<const T&>(other);
  }

  // Geometry.

  /// By sectors of 45 degrees about the axes.
  static Direction CalculateDirection(Vec3 target, Vec3 current);
  /// By the even-odd rule. Empty vertex places are passed over.
  static bool IsPointInPolygon4(const Polygon& polygon, FPoint point);
  static float sign(FPoint p1, FPoint p2, FPoint p3);
  static bool PointInTriangle(FPoint point, FPoint a, FPoint b, FPoint c);
  static bool intpoint_inside_trigon(FPoint s, FPoint a, FPoint b, FPoint c);
  static bool PlayerCloseBy(Vec2 /*object*/, Vec2 /*player*/, float /*distance*/) { return false; }

  // The steps of a route search over plain lists, done in playfield/routes/search.h.

  static int ComputeHScore(int x, int y, int targetX, int targetY);
  static std::vector<Location> GetWalkableAdjacentSquares(int x, int y,
                                                          const std::vector<std::string>& map,
                                                          bool fsz);
  /// -1 for an empty list.
  static int GetLowestF(const std::vector<Location>& list);
  // These point into the list, or are null.
  static const Location* GetFirstMatchingF(const std::vector<Location>& list, int f);
  static const Location* GetFirstWhichMatchesXAndY(const std::vector<Location>& list,
                                                   const Location& location);

  // Languages. The setters do nothing without the object, or without what they work on.

  /// Empty when the code's text is missing. None for an unknown code or a text that is malformed.
  static std::optional<LanguageTable> ReadInLanguageStrings(std::string_view code);
  /// Adds one block's lines and counts them; -1 for a blank text. A malformed line throws.
  static int ParseLanguageText(std::string_view text, LanguageTable& table);
  /// Chooses by the system's language, stores the choice and loads its table.
  static void WorkOutInitialLanguage();

  // These two take a number from the table, and log it when they cannot.
  static void SetSceneObjectWidth(Ref<SceneObject> object, std::string_view key);
  static void SetSceneObjectZRotation(Ref<SceneObject> object, std::string_view key);
  static void SetButtonImage(std::string_view buttonName, const TexturePtr& texture);
  /// Shows the sprite of child 0, or of child 1 `withText`. In German it is one child further.
  static void SetButtonImage(Ref<SceneObject> button, bool withText);
  /// Shows the sprite of child `startPos`, or in German of the next.
  static void SetImageSprite(Ref<SceneObject> object, int startPos);
  /// Gives its `CustomButton` the key.
  static void SetCustomButton(Ref<SceneObject> object, std::string_view key, bool refresh = true);
  /// Sets the object's own text.
  static void SetCustomText(Ref<SceneObject> object, std::string_view key, bool refresh = true);
  /// Sets the text of its first child.
  static void SetTextButton(Ref<SceneObject> object, std::string_view key, bool refresh = true);

  // The bonuses dealt lately.

  /// Oldest first.
  using BonusQueue = std::vector<Bonus::TypeOfBonus>;
  /// Only an eagle is special: there is one while it flies or waits to be picked up.
  static bool DoesSpecialBonusAlreadyExist(Bonus::TypeOfBonus kind);
  /// 1 or 0; -1 without a queue.
  static int DoesBonusTypeExistInQueue(Bonus::TypeOfBonus kind, const BonusQueue* queue);
  /// Drops the oldest when the queue is full.
  static void AddToBonusQueue(Bonus::TypeOfBonus kind, BonusQueue* queue, int maxSize);

  // Levels.

  /// Empty when the level-settings text is missing. None when it is malformed.
  static std::optional<std::vector<Level>> ReadInLevels();
  /// -1 for what is not an integer.
  static int ParseLayer(std::string_view text);

  // Layout. A size that cannot be measured is (-1, -1).

  static Vec3 GetScaleVector() { return {1, 1, 1}; }
  static void ScaleSceneObject(Ref<SceneObject> object, bool reposition);
  /// Of its sprite as it is drawn, or else of its widget in the widget's own units.
  static Vec2 GetWorldWidthHeight(Ref<SceneObject> object);
  /// Of its sprite, unscaled.
  static Vec2 GetWorldSizesWidthHeight(Ref<SceneObject> object);
  static Vec2 GetScreenWidthHeight(Ref<SceneObject> object);
  /// From the widget's lower left corner in the world, with its own size times the scales.
  static Rect GetWorldRect(const platform::Widget& widget, float scaleX, float scaleY);
  /// The two corners of the screen in the world, as the `Calculate...Position` operations want
  /// them.
  static std::vector<Vec2> GetLowerLeftAndUpperRight();
  static Vec3 CentreOnScreen(Ref<SceneObject> object);
  static Vec2 GetScreenLeftAndTop();
  static bool OnScreen(Vec2 point, const Rect& area) { return area.Contains(point); }
  static Vec3 WorkOutMoneyBagPosition(Vec3 position, float height);
  static WorldExtent CreateWorldExtent(const Rect& area);

  // Without the object or two corners, these give a point far off the screen.
  static Vec3 CalculateHudPosition(Ref<SceneObject> hud, const std::vector<Vec2>& corners);
  static Vec3 CalculateHudPosition(Ref<SceneObject> hud, const WorldExtent& extent);
  static Vec3 CalculateScorePosition(Ref<SceneObject> score, const std::vector<Vec2>& corners);
  static Vec3 CalculateHighScorePosition(Ref<SceneObject> highScore,
                                         const std::vector<Vec2>& corners, Ref<SceneObject> hud);
  static Vec3 CalculateZombiesLeftPosition(Ref<SceneObject> zombiesLeft,
                                           const std::vector<Vec2>& corners);

  /// Moves the HUD's background and the playing character's sign in depth.
  static void ShowOrHideHudElements(bool show);
  // These find only what is switched on, so they cannot bring back what they have hidden.
  static void ShowOrHideProperty(bool show);
  static void ShowOrHideVeg(bool show);
  static void ShowOrHideBonuses(bool show);
  static void ShowOrHideRisingText(bool show);

  /// Widens the main camera's view on a narrow screen.
  static void SetAspectRatio();
  static Vec2 GetAspectRatio();
};

}  // namespace wex
