/*
 * Builds the look and sound of the helpful bonuses: health, money, repair, the syringe and Milo's
 * rescue. Each builder puts a component with the sound on the effect's root, then hangs pictures,
 * particles and sometimes a caption under it. Clips and start delays are timed to fit one another,
 * so moving one moment usually means moving others. An empty clip path stands for the animated
 * object itself. ExpectMiloAction is called ahead of the effect, and shares its placing with the
 * builder.
 */
#include "bonuses/simple_effects.h"
#include "platform/audio/audio.h"
#include "platform/graphics/text.h"
#include "scenes/bonuses/effects.h"
#include "scenes/bonuses/trimmings.h"
#include "scenes/figures/figures.h"
#include "scenes/game_scene/game_scene.h"
#include "scenes/kit/kit.h"
#include "services/dont_destroy.h"

namespace wex::bonus_art {
namespace {

using platform::Clip;
using platform::Ease;
using platform::LoadAudioClip;
using platform::ParticleSystem;

constexpr int kOverTheHud = 6;
/// The villager whom a rescue brings.
constexpr figures::Placing kRescuedMilo{.height = 140,
                                        .pixelsPerUnit = kGamePixelsPerUnit,
                                        .sortingLayer = "Air",
                                        .sortingOrder = kEffectOrder};

/// Words that spring up at a point, and shrink away after `seconds`.
void AddCaption(SceneObject& parent, std::string words, Color colour, Vec2 at, float seconds) {
  // Starting at zero size, like the clip's first key, keeps the words from flashing up before the
  // clip plays.
  SceneObject& caption = parent.AddChild("Caption", at).SetLocalScale(0);
  auto& text = caption.Add<platform::TextMesh>();
  text.SetSorting("Air", kEagleOrder);
  text.text = std::move(words);
  text.color = colour;
  text.pixelsPerUnit = kGamePixelsPerUnit;
  text.style = {.font = platform::LoadFont(kit::kTitleFont),
                .size = 52,
                .outline = 5,
                .outlineColor = kit::kInk};
  // `seconds` must be more than 0.5, or the key at `seconds` - 0.2 would come before the one at
  // 0.3. With 1.2 the words are open by 0.3 s, hold until 1 s and are gone at 1.2 s.
  Animate(caption, Clip("Announce", seconds)
                       .Scale("", {{0, {0, 0}},
                                   {0.3f, {1, 1}, Ease::Overshoot},
                                   {seconds - 0.2f, {1, 1}},
                                   {seconds, {0, 0}, Ease::In}}));
}

void BuildHealthAction(SceneObject& effect) {
  effect.Add<Health>().audioClip = LoadAudioClip("Sounds/FX/health_restored");
  // The group carries the effect's parts to the Hud layer together, whatever order each has within
  // it.
  effect.Add<platform::SortingGroup>().SetSorting("Hud", kOverTheHud);
  AddShockWave(effect, 8, 0.7f, Color::Hex(0xffb0bc));
  ParticleSystem& hearts = AddSpray(effect, {Picture("Effects/Heart")}, 14, 13);
  hearts.lifetime = {0.8f, 1.2f};
  hearts.drag = 0.8f;
  hearts.scale = {0.22f, 0.42f};
  hearts.rotation = {-25, 25};
  SceneObject& heart = effect.AddChild("Heart");
  AddPicture(heart, "Effects/Heart");
  // The heart beats twice, to 1.6 and to 1.7, and from 0.6 s shrinks away while sliding 1.5 units
  // to the right.
  Animate(heart, Clip("Beat", 1.1f)
                     .Scale("", {{0, {1, 1}},
                                 {0.08f, {1.6f, 1.6f}},
                                 {0.18f, {1.2f, 1.2f}},
                                 {0.28f, {1.7f, 1.7f}},
                                 {0.6f, {1.3f, 1.3f}},
                                 {1.1f, {0, 0}, Ease::In}})
                     .Position("", {{0.6f, {0, 0}}, {1.1f, {1.5f, 0.2f}, Ease::In}}));
}

void BuildMoneyAction(SceneObject& effect, int coins) {
  auto& money = effect.Add<Money>();
  money.audioClip = LoadAudioClip("Sounds/FX/coins_collected");
  // Equal limits leave nothing to chance, so the amount agrees with the caption: 7 coins give "+7"
  // and a shower of 14.
  money.minWorthOfCoinBag = money.maxWorthOfCoinBag = coins;
  effect.Add<platform::SortingGroup>().SetSorting("Hud", kOverTheHud);
  ParticleSystem& shower = AddSpray(effect, {Picture("Effects/Coin")}, 2 * coins, 10, {0, 1});
  shower.direction = {60, 190};
  shower.gravity = {0, -18};
  shower.lifetime = {0.9f, 1.2f};
  shower.scale = {1.1f, 1.5f};
  shower.spin = {-400, 400};
  AddSparks(effect, 12, 8);
  SceneObject& bag = effect.AddChild("Bag");
  AddPicture(bag, "Effects/MoneyBag");
  Animate(bag, Clip("Burst", 1.1f)
                   .Scale("", {{0, {1.5f, 0.9f}},
                               {0.12f, {1, 1.5f}},
                               {0.35f, {1.2f, 1.2f}, Ease::Overshoot},
                               {0.8f, {1.2f, 1.2f}},
                               {1.1f, {0, 0}, Ease::In}}));
  AddCaption(effect, "+" + std::to_string(coins), kit::kGold, {-1, -2.6f}, 1.2f);
}

void BuildHammering(SceneObject& effect) {
  constexpr float kFirstBlow = 0.15f;
  constexpr float kBetweenBlows = 0.25f;
  effect.Add<Flourish>(LoadAudioClip("Sounds/FX/repair_hammering"), 1.8f);
  platform::Keys<float> swing;
  // The blows land at 0.15, 0.4 and 0.65 s. The hammer is drawn back to -15 degrees 0.1 s before
  // each and strikes at 70, and the sparks and dust are delayed to the same moments. The keys stay
  // in time order only while that 0.1 s is shorter than the gap between blows.
  for (int blow = 0; blow < 3; ++blow) {
    const float time = kFirstBlow + kBetweenBlows * static_cast<float>(blow);
    swing.push_back({time - 0.1f, -15, Ease::Out});
    swing.push_back({time, 70, Ease::In});
    AddSparks(effect, 8, 7).startDelay = time;
    ParticleSystem& dust = AddPuffs(effect, 3, 4, Color::Hex(0xf4e6c4));
    dust.startDelay = time;
    dust.scale = {0.4f, 0.7f};
  }
  SceneObject& hammer = effect.AddChild("Hammer", {2.4f, -0.1f});
  AddPicture(hammer, "Effects/Hammer");
  // The hammer begins to shrink at 0.8 s, once the last blow has landed.
  Animate(hammer, Clip("Blows", 1)
                      .Rotation("", std::move(swing))
                      .Scale("", {{0.8f, {1, 1}}, {1, {0, 0}, Ease::In}}));

  // A count of 0 leaves the number to the rate: 14 a second for 0.8 s is about 11 signs, all
  // heading straight up.
  ParticleSystem& health = AddSpray(effect, {Picture("Effects/Plus")}, 0, 3);
  health.duration = 0.8f;
  health.rate = 14;
  health.area = {4, 1.5f};
  health.direction = {90, 90};
  health.scale = {0.7f, 1.2f};
}

void BuildSyringeAction(SceneObject& effect) {
  constexpr Vec2 kInTheArm{1.4f, 2.4f};
  effect.Add<Syringe>().audioClip = LoadAudioClip("Sounds/FX/syringe_squirt");
  SceneObject& syringe = effect.AddChild("Syringe", kInTheArm);
  AddPicture(syringe, "Effects/Syringe");
  // The syringe darts from (2.9, 3.9) to (1.4, 2.4) in 0.1 s, wobbles while it is in, and from 0.6
  // s is pulled out towards (3.4, 4.4). The fade starts at 0.65 s and ends with the pull.
  Animate(syringe, Clip("Jab", 0.9f)
                       .Position("", {{0, kInTheArm + Vec2{1.5f, 1.5f}},
                                      {0.1f, kInTheArm, Ease::In},
                                      {0.6f, kInTheArm},
                                      {0.9f, kInTheArm + Vec2{2, 2}}})
                       .Rotation("", {{0.1f, 0}, {0.18f, 7}, {0.28f, -5}, {0.4f, 0}})
                       .Alpha("", {{0.65f, 1}, {0.9f, 0}}));
  // The rate, 30 a second for 0.4 s, adds about 12 bubbles to the six asked for here.
  ParticleSystem& bubbles = AddSpray(effect, {Picture("Effects/Bubble")}, 6, 5, {0, 1.5f});
  bubbles.duration = 0.4f;
  bubbles.rate = 30;
  bubbles.lifetime = {0.4f, 0.55f};
  bubbles.direction = {20, 160};
  bubbles.scale = {0.5f, 1.2f};
}

void BuildMiloAction(SceneObject& effect) {
  // One length serves the flourish, Milo and the caption, so that they end together.
  constexpr float kSeconds = 3;
  effect.Add<Flourish>(LoadAudioClip("Sounds/FX/milo_rescued"), kSeconds);
  AddShockWave(effect, 5, 0.5f, Color::Hex(0xffe27a));
  AddPuffs(effect, 8, 6, Color::Hex(0xfffbe8));
  ParticleSystem& confetti = AddSpray(effect, {Picture("Effects/Confetti")}, 70, 15, {0, 1});
  confetti.tints = {Color::Hex(0xe0414f), Color::Hex(0xffd24a), Color::Hex(0x4fb4e4),
                    Color::Hex(0xb877ea), Color::Hex(0xfffbe8)};
  confetti.direction = {35, 145};
  confetti.drag = 0.85f;
  confetti.gravity = {0, -7};
  confetti.lifetime = {1.8f, 2.8f};
  confetti.spin = {-400, 400};

  SceneObject& milo = effect.AddChild("Milo", {0, -1}).SetLocalScale(0);
  figures::AddVillager(milo, figures::Villager::Milo, figures::Dress::Plain, figures::Pose::Cheer,
                       kRescuedMilo);
  // Milo has sprung up by 0.35 s, stays until 2.7 s and is gone at 3 s.
  Animate(milo, Clip("Appear", kSeconds)
                    .Scale("", {{0, {0, 0}},
                                {0.35f, {1, 1}, Ease::Overshoot},
                                {kSeconds - 0.3f, {1, 1}},
                                {kSeconds, {0, 0}, Ease::In}}));
  AddCaption(effect, Translate("MiloRescued"), Color::Hex(0xfffbe8), {0, -2.2f}, kSeconds);
}

}  // namespace

Template HealthActionTemplate() { return {"HealthAction", BuildHealthAction}; }

Template MoneyActionTemplate(int coins) {
  // `coins` is captured by value because the builder runs after this function has returned.
  return {"MoneyAction", [coins](SceneObject& effect) { BuildMoneyAction(effect, coins); }};
}

Template HammeringTemplate() { return {"Hammering", BuildHammering}; }

Template SyringeActionTemplate() { return {"SyringeAction", BuildSyringeAction}; }

Template MiloActionTemplate() { return {"MiloAction", BuildMiloAction}; }

void ExpectMiloAction() {
  // Villager, dress and placing must match those in BuildMiloAction, or the pictures prepared
  // would not be the ones shown.
  figures::ExpectVillager(figures::Villager::Milo, figures::Dress::Plain, kRescuedMilo);
}

}  // namespace wex::bonus_art
