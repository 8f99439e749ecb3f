/*
 * Builds small scenes and checks what comes out of them, mostly as the colour at a point or the
 * bounds of what was drawn. The first tests settle draw order, culling, filtering, stretching,
 * light and particles. The later ones ask which pictures a scene will need, through
 * RehearseScene() and PicturesInDemand(), without looking at colours. Objects stay in the scene
 * for the length of a test, so many expectations build on the steps before them, and RunFrames()
 * or RunFor() must pass before animation or ageing shows.
 */
#include <gmock/gmock.h>

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/clock.h"
#include "platform/graphics/compose.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/sprite_catalogue.h"
#include "platform/random.h"
#include "stage.h"

namespace wex::testing {
namespace {

using namespace platform;

class Drawing : public Stage {
 protected:
  /// One texel to a unit. `color` is asked with y upwards.
  static SpritePtr MakeSprite(int side, const std::function<Color(int, int)>& color) {
    // A new texture for every call gives every sprite a picture of its own, which lets the
    // planning tests tell sprites apart by pointer. The pivot is the centre, so a side of 20
    // reaches from -10 to 10 around the object.
    const auto texture = std::make_shared<Texture>(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) texture->SetPixel(x, y, color(x, y));
    }
    texture->Apply();
    return CreateSprite(texture, texture->Shown()->Whole(), {0.5f, 0.5f}, 1);
  }

  static SpriteRenderer& Show(SpritePtr sprite) {
    return CreateObject("Sprite", kMiddle).Add<SpriteRenderer>(std::move(sprite));
  }
};

TEST_F(Drawing, GoesByLayerThenOrderThenHeightThenAge) {
  // Both patches lie on the same spot, so at first age decides and the newer green one wins. Each
  // later step changes a stronger rule against the weaker ones: one unit lower comes in front,
  // order -1 outweighs that, and a layer outweighs order, even 100.
  Image& older = Patch(kMiddle, kRed);
  Patch(kMiddle, kGreen);
  EXPECT_EQ(ColorAt(), kGreen);
  older.Object().SetPosition(kMiddle - Vec2{0, 1});
  EXPECT_EQ(ColorAt(), kRed);
  older.sortingOrder = -1;
  EXPECT_EQ(ColorAt(), kGreen);
  older.SetSortingLayer("Front");
  EXPECT_EQ(ColorAt(), kRed);
  older.SetSorting("Back", 100);
  EXPECT_EQ(ColorAt(), kGreen);
  EXPECT_EQ(older.SortingLayer(), "Back");
  EXPECT_ANY_THROW(older.SetSortingLayer("Nowhere"));
}

TEST_F(Drawing, AGroupTakesOnePlaceAndKeepsItsHierarchyInside) {
  SceneObject& figure = CreateObject("Figure", kMiddle);
  auto& outer = figure.Add<SortingGroup>();
  // The arm is lower than the head and would be in front if height counted. Inside a group the
  // later child wins instead, until a sorting order says otherwise.
  SceneObject& arm = figure.AddChild("Arm", {0, -5});
  auto& inner = arm.Add<SortingGroup>();
  Patch(arm.AddChild("Hand"), kRed).SetSorting("Front", 99);
  Patch(figure.AddChild("Head", {0, 5}), kWhite);
  EXPECT_EQ(ColorAt(), kWhite) << "neither the hand's layer nor its height counts";
  inner.sortingOrder = 1;
  EXPECT_EQ(ColorAt(), kRed);

  // One unit below the figure is enough to cover the whole group, since the hand's "Front" and 99
  // do not reach beyond it.
  Patch(kMiddle - Vec2{0, 1}, kBlue);
  EXPECT_EQ(ColorAt(), kBlue);
  outer.sortingOrder = 1;
  inner.sortingOrder = 0;
  // With the inner order back at 0 the white head is on top again, and white under a green tint
  // gives pure green.
  outer.tint = kGreen;
  EXPECT_EQ(ColorAt(), kGreen);
}

TEST_F(Drawing, LeavesOutWhatIsOffOrBehindTheCameraOrOutOfView) {
  // Out of sight because of its depth alone: once z is 0 the child appears, although its parent is
  // scaled to 0 along z.
  SceneObject& hidden = CreateObject("Hidden", {kMiddle, -100});
  hidden.SetLocalScale({1, 1, 0});
  Patch(hidden.AddChild("Child"), kRed);
  Patch(kMiddle, kRed).SetEnabled(false);
  Patch(kMiddle, kRed).Object().SetActive(false);
  Patch(kMiddle, kRed).Object().SetLocalScale(0);
  // A patch is 40 wide, so this one ends at x = -1, just left of the view.
  Patch({-21, 90}, kRed);
  Patch({NAN, NAN}, kRed);
  DrawList list;
  ComposeFrame(list, ScreenWidth(), ScreenHeight());
  EXPECT_TRUE(list.Quads().empty());

  hidden.SetZ(0);
  hidden.SetDrawOffset({10, 0});
  EXPECT_EQ(InkBounds(), Rect::Around(kMiddle + Vec2{10, 0}, {40, 40}));
}

TEST_F(Drawing, ShowsSpritesUprightFlippedAndTurned) {
  SpriteRenderer& renderer =
      Show(MakeSprite(20, [](int x, int y) { return x < 10 && y < 10 ? kRed : kBlue; }));
  EXPECT_EQ(ColorAt(kMiddle + Vec2{-5, -5}), kRed);
  renderer.flipX = true;
  EXPECT_EQ(ColorAt(kMiddle + Vec2{5, -5}), kRed);
  // A quarter turn anticlockwise takes the flipped red corner from (5, -5) to (5, 5).
  renderer.Object().SetRotation(90);
  EXPECT_EQ(ColorAt(kMiddle + Vec2{5, 5}), kRed);
  EXPECT_EQ(ColorAt(kMiddle + Vec2{5, -5}), kBlue);

  const TexturePtr texture = renderer.sprite->SourceTexture();
  // Texel (5, 5) has its centre at (-4.5, -4.5), which the flip and the turn bring to (4.5, 4.5).
  // Apply() comes before the next look so that the change to a texture already drawn is shown.
  texture->SetPixel(5, 5, kGreen);
  texture->Apply();
  EXPECT_EQ(ColorAt(kMiddle + Vec2{4, 4}), kGreen);
}

TEST_F(Drawing, FiltersWithoutShimmerOrDarkFringes) {
  Camera::Main()->background = kWhite;
  SpriteRenderer& renderer =
      Show(MakeSprite(200, [](int x, int y) { return (x + y) % 2 ? kWhite : kBlack; }));
  // At this scale five texels share a pixel each way, so the checkerboard has to average to about
  // half. Picking single texels would give black or white.
  renderer.Object().SetLocalScale(0.2f);
  EXPECT_NEAR(ColorAt().r, 0.5f, 0.02f);

  // The middle falls on the border between white and transparent black. Blending the hidden black
  // into the colour would leave grey there, even on the white background.
  renderer.sprite = MakeSprite(4, [](int x, int) { return x < 2 ? kWhite : kBlack.WithAlpha(0); });
  renderer.Object().SetLocalScale(10);
  EXPECT_EQ(ColorAt(), kWhite);
}

TEST_F(Drawing, StretchingKeepsTheBorderAndLeavesNoSeams) {
  const auto picture = std::make_shared<Picture>(Picture::Kind::Other, 24, 24, [] {
    Bitmap frame(24, 24, ToTexel(kRed));
    for (int y = 8; y < 16; ++y) std::fill_n(frame.Row(y) + 8, 8, ToTexel(kBlue));
    return frame;
  });
  // At density 2 the border of 10 texels takes 5 units. The panel starts at 160 - 100.5 = 59.5 and
  // the blue 8 texels, or 4 units, further in at 63.5, so pixel 62 is red and 64 is the first that
  // is wholly blue.
  picture->border = {10, 10, 10, 10};
  picture->density = 2;
  Image& image = Patch(CreateObject("Panel", kMiddle), kWhite.WithAlpha(0.5f), {201, 101});
  image.sprite = CreateSprite(std::make_shared<Texture>(picture), picture->Whole(), {});

  const TexturePtr screen = CaptureScreen();
  EXPECT_GT(screen->Pixel(62, 90).r, 0.4f);
  // The panel is half transparent, so pieces that overlapped or left a gap would show as a column
  // of another colour.
  for (int x = 64; x < 256; ++x) ASSERT_EQ(screen->Pixel(x, 90), screen->Pixel(160, 90)) << x;
  image.fillAmount = 0.5f;
  EXPECT_EQ(InkBounds().Max().x, kMiddle.x);
}

TEST_F(Drawing, ALightOnlyBrightens) {
  Patch(kMiddle, kBlue);
  auto& light = CreateObject("Light", kMiddle).Add<Light>();
  light.color = kRed;
  light.range = 30;
  EXPECT_GT(ColorAt().r, 0.3f);
  // Blue stays at full strength, so the red is added and does not replace it.
  EXPECT_EQ(ColorAt().b, 1);
  EXPECT_EQ(ColorAt(kMiddle + Vec2{31, 0}), kBlack);
}

TEST_F(Drawing, ParticlesStayInTheWorldAndLeaveTheGamesDiceAlone) {
  SeedRandom(7);
  // The same seed is set again before the particles run, so the draw at the end matches this one
  // only if they took no numbers from the game's sequence.
  const int undisturbed = RandomInt(0, 1'000'000);
  SeedRandom(7);
  auto& puff = CreateObject("Puff", kMiddle).Add<ParticleSystem>();
  puff.sprites = {MakeSprite(8, [](int, int) { return kRed; })};
  puff.loop = false;
  puff.duration = 0.1f;
  puff.rate = 0;
  puff.burst = 3;
  RunFor(0.3s);
  // The emitter moves away, yet red remains in the middle: particles already out do not follow it.
  // By then emission has ended after 0.1 s, but the system counts as alive until the last particle
  // is gone.
  puff.Object().SetPosition({});
  EXPECT_EQ(ColorAt(), kRed);
  EXPECT_FALSE(puff.IsPlaying());
  EXPECT_TRUE(puff.IsAlive());
  RunFor(1s);
  EXPECT_FALSE(puff.IsAlive());
  EXPECT_EQ(RandomInt(0, 1'000'000), undisturbed);
}

TEST_F(Drawing, ACameraCanvasCoversTheViewWhereverTheCameraGoes) {
  SceneObject& canvas = CreateObject("Canvas");
  Canvas::OnCamera(canvas);
  SceneObject& corner = canvas.AddChild("Corner");
  Patch(corner, kRed);
  corner.Get<Widget>()->SetAnchor({1, 1});
  corner.Get<Widget>()->SetAnchoredPosition({-30, -20});
  // Zoom and place of the camera must not matter. The anchor is the top right corner of a 320 by
  // 180 view, so the patch is centred on (290, 160) and its 40 by 40 square starts at (270, 140).
  Camera::Main()->orthographicSize = 5;
  Camera::Main()->Object().SetPosition({30, 11, -10});
  RunFrames();
  EXPECT_EQ(InkBounds(), (Rect{270, 140, 40, 40}));
  EXPECT_NEAR(Camera::Main()->WorldToScreen(corner.Position().Xy()).x, 290, 0.01f);
  EXPECT_NEAR(corner.Get<Widget>()->ScreenToLocal({300, 160}).x, 10, 0.01f);
}

TEST_F(Drawing, WhatIsInSightIsWhatTheCameraShowsAndWhatItGlidesTo) {
  const Vec2 oneScreenRight = kMiddle + Vec2{320, 0};
  // The pointers returned serve as identities to compare and are never followed.
  const auto patchAt = [&](Vec2 place) {
    const SpritePtr sprite = MakeSprite(8, [](int, int) { return kRed; });
    CreateObject("Patch", place).Add<SpriteRenderer>(sprite);
    return sprite->SourceTexture()->Shown().get();
  };
  const Picture* here = patchAt(kMiddle);
  // The view reaches 160 to either side, so this patch lies 25 beyond the edge, near enough to
  // count. After the glide the view spans 160 to 480 and holds it fully, while the first patch
  // drops out.
  const Picture* edge = patchAt(kMiddle + Vec2{185, 0});
  const Picture* right = patchAt(oneScreenRight);
  const Picture* above = patchAt(kMiddle + Vec2{0, 400});
  const auto inSight = [] {
    std::vector<const Picture*> seen;
    for (const PlannedPicture& each : RehearseScene(ScreenWidth(), ScreenHeight())) {
      if (each.inSight) seen.push_back(each.picture.get());
    }
    return seen;
  };
  AnimationController glides;
  glides.AddState(Clip("Rest", 0.1f));
  glides.AddState(Clip("Glide", 1).Position("", {{0, kMiddle}, {1, oneScreenRight}}));
  glides.AddTransition("Rest", "Glide", {Triggered("go")});
  Animator& camera = Camera::Main()->Object().Add<Animator>(Share(std::move(glides)));
  RunFrames();

  // A little beyond the edge is in sight too, for what sways there.
  EXPECT_EQ(CameraDestination(), std::nullopt);
  EXPECT_THAT(inSight(), ::testing::UnorderedElementsAre(here, edge));

  camera.SetTrigger("go");
  RunFrames();
  EXPECT_EQ(CameraDestination(), oneScreenRight);
  EXPECT_THAT(inSight(), ::testing::UnorderedElementsAre(here, edge, right));

  // Longer than the clip's one second, so the glide is over and no destination is left.
  RunFor(1.2s);
  EXPECT_EQ(CameraDestination(), std::nullopt);
  EXPECT_THAT(inSight(), ::testing::UnorderedElementsAre(edge, right));
  // Planning is wider than sight: the patch 400 above is never in view but is still listed.
  EXPECT_EQ(RehearseScene(ScreenWidth(), ScreenHeight()).size(), 4u) << above << " is planned";
}

TEST_F(Drawing, ASwitchedOffObjectIsPlannedUnlessOnlyThePlayersChoiceSwitchesItOn) {
  const auto patch = [](SceneObject& object) {
    const SpritePtr sprite = MakeSprite(8, [](int, int) { return kRed; });
    object.Add<SpriteRenderer>(sprite);
    return sprite->SourceTexture()->Shown().get();
  };
  const auto planned = [] {
    std::vector<const Picture*> pictures;
    for (const PlannedPicture& each : RehearseScene(ScreenWidth(), ScreenHeight())) {
      pictures.push_back(each.picture.get());
    }
    return pictures;
  };
  SceneObject& room = CreateObject("Room", kMiddle);
  const Picture* shown = patch(room);
  const Picture* dialog = patch(room.AddChild("Dialog").SetActive(false));
  SceneObject& costume = room.AddChild("Costume").SetActive(false).SetPlannedWhileOff(false);
  const Picture* hat = patch(costume);
  // The feather is active itself and is left out only because the costume above it is both off and
  // excluded from planning. Switching the costume on brings in both pictures.
  const Picture* feather = patch(costume.AddChild("Feather"));
  RunFrames();
  EXPECT_THAT(planned(), ::testing::UnorderedElementsAre(shown, dialog));

  costume.SetActive(true);
  EXPECT_THAT(planned(), ::testing::UnorderedElementsAre(shown, dialog, hat, feather));
}

TEST_F(Drawing, OnlyTheSceneThatAsksMakesWhatItHoldsAsItComesIn) {
  // The request is tied to the frame it was made in, so moving on by a frame is enough to stand
  // for another scene.
  const std::int64_t thisScene = FrameCount();
  EXPECT_FALSE(HeldSpritesMadeAhead(thisScene));
  MakeHeldSpritesAhead();
  EXPECT_TRUE(HeldSpritesMadeAhead(thisScene));
  RunFrames();
  EXPECT_FALSE(HeldSpritesMadeAhead(FrameCount())) << "a later scene did not ask";
}

TEST_F(Drawing, ASpriteIsInDemandWhileItIsHeldOrFreshlyAskedFor) {
  SpritePtr held = LoadSprite("Sprites/Icon");
  EXPECT_EQ(LoadSprite("Sprites/Icon"), held);
  EXPECT_EQ(held->Name(), "Icon");
  // Having just been asked for also counts as demand, so frames must pass first. Otherwise the
  // list would not be empty straight after the only holder lets go.
  RunFrames();
  EXPECT_EQ(PicturesInDemand(FrameCount()).size(), 1u);
  held.reset();
  EXPECT_TRUE(PicturesInDemand(FrameCount()).empty());
  ExpectSprites("Sprites");
  EXPECT_GT(PicturesInDemand(FrameCount()).size(), LoadSprites("Sprites").size());

  AllowLog("Sprites/Nothing");
  const SpritePtr nothing = LoadSprite("Sprites/Nothing");
  EXPECT_EQ(LoadTexture("Sprites/Nothing"), nothing->SourceTexture());
  EXPECT_EQ(nothing->SourceTexture()->Pixel(0, 0).a, 0);
  EXPECT_FALSE(SpriteExists("Sprites/Nothing"));
  EXPECT_TRUE(SpriteExists("Sprites/Icon"));
  EXPECT_EQ(Logged("Missing resource"), 1);
}

}  // namespace
}  // namespace wex::testing
