/*
 * Shows the game's own advert over the scene and reports how it ended. Show checks the placement
 * and instantiates a template whose builder, BuildAdvert, draws the poster, puts a Showing on the
 * root and hands it the caller's handler. From there Showing decides the outcome: its countdown
 * ends in Finished, the skip button in Skipped, and removal of the object in Failed. Whichever
 * comes first uses up the handler, so a showing answers once.
 */
#include "scenes/adverts/house_advert.h"

#include <utility>

#include "platform/device/adverts.h"
#include "platform/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/scenery.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using platform::AdvertResult;
using ResultHandler = std::function<void(AdvertResult)>;

constexpr int kStandardSeconds = 5;
constexpr int kRewardedSeconds = 10;

/// One showing. It fails when its scene ends first.
class Showing : public platform::Component {
 public:
  ResultHandler done;
  Ref<platform::Text> countdown;
  int seconds = 0;

  // The routine reads `seconds` and `countdown`, which BuildAdvert sets after adding the
  // component, so it must not start inside Add: with `seconds` still 0 it would end at once.
  void OnCreated() override { StartRoutine(CountDown()); }
  void OnRemoved() override { Report(AdvertResult::Failed); }

  void End(AdvertResult result) {
    // Destroy has to leave OnRemoved until after Report. Run straight away, it would send Failed
    // and use up the handler before the true result.
    platform::Destroy(Object());
    Report(result);
  }

 private:
  platform::Routine CountDown() {
    // From 5 it shows 5, 4, 3, 2 and 1 for a second each, and ends on reaching 0 without showing
    // it.
    for (; seconds > 0; --seconds) {
      countdown->text = std::to_string(seconds);
      co_await platform::Seconds{1};
    }
    End(AdvertResult::Finished);
  }

  void Report(AdvertResult result) {
    // The handler is taken out before it is called, so a second report, such as OnRemoved's after
    // End, finds nothing to call.
    if (done) std::exchange(done, nullptr)(result);
  }
};

void AddPoster(SceneObject& canvas) {
  kit::AddDimmer(canvas, "Backdrop").Get<platform::Image>()->color = kit::kPurple;
  SceneObject& rays =
      kit::AddImage(canvas, "Rays", "Sprites/Menu/Sunburst", {-500, -40}, {3400, 3400});
  rays.Get<platform::Image>()->color.a = 0.09f;
  menu::Spin(rays, 60);
  figures::AddVillager(canvas, figures::Villager::Milo, figures::Dress::Plain, figures::Pose::Wave,
                       {.feet = {-560, -340}, .height = 600, .pixelsPerUnit = 1});

  SceneObject& panel = kit::AddPanel(canvas, "Offer", {290, 10}, {1060, 720}, "AdvertTitle");
  kit::AddLabel(panel, "Slogan", "AdvertSlogan", {0, 215}, {900, 110}, kit::Heading(54));
  float x = -280;
  for (const char* ware : {"TobinHalloween", "TildaHalloween", "MiloHalloween"}) {
    SceneObject& portrait = kit::AddImage(
        panel, ware, "Sprites/Figures/Portraits/" + std::string(ware), {x, 30}, {230, 230});
    // The last argument comes to 1.65, 2 and 2.35 from left to right, which keeps the portraits
    // out of step.
    menu::Sway(portrait, 4, 2 + x / 800);
    x += 280;
  }
  kit::AddLabel(panel, "Pitch", "AdvertPitch", {0, -200}, {900, 180}, kit::Body(36));
}

void BuildAdvert(SceneObject& root, int seconds, bool rewarded, ResultHandler done) {
  SceneObject& canvas = root.AddChild("HouseAdvertCanvas");
  platform::Canvas::OnCamera(canvas).SetSorting("Overlay", 100);
  AddPoster(canvas);

  Showing& showing = root.Add<Showing>();
  showing.done = std::move(done);
  showing.seconds = seconds;
  SceneObject& clock =
      kit::AddImage(canvas, "Clock", "Sprites/Menu/LevelNormal", {860, 445}, {124, 128});
  showing.countdown = kit::AddLabel(clock, "AdvertCountdown", "", {0, 4}, {84, 80}, kit::Title(54))
                          .Get<platform::Text>();
  if (rewarded) {
    kit::AddLabel(canvas, "Reward", "AdvertReward", {-80, -455}, {1240, 70},
                  kit::Body(36, kit::kWhite).Right());
  }
  kit::AddButton(canvas, "SkipAdvertButton", "AdvertSkip", {750, -455}, kit::kButtonSize,
                 kit::Paint::Wood, [&showing] {
                   WexHelper::ClickAndVibrate();
                   showing.End(AdvertResult::Skipped);
                 });
}

class HouseAdverts : public platform::AdvertService {
 public:
  bool IsReady() const override { return !advert; }

  void Show(std::string_view placement, ResultHandler done) override {
    const bool rewarded = placement == "rewardedVideo";
    // An unknown placement, or a call while an advert is up, gets Failed at once and leaves the
    // running advert alone.
    if (!IsReady() || !(rewarded || placement == "video")) return done(AdvertResult::Failed);
    const int seconds = rewarded ? kRewardedSeconds : kStandardSeconds;
    advert = platform::Instantiate(Template{
        "HouseAdvert", [=](SceneObject& root) { BuildAdvert(root, seconds, rewarded, done); }});
  }

 private:
  // Nothing here resets it, so the next advert depends on the reference testing empty once the
  // object is destroyed.
  Ref<SceneObject> advert;
};

}  // namespace

void UseHouseAdverts() { platform::SetAdvertService(std::make_shared<HouseAdverts>()); }

}  // namespace wex
