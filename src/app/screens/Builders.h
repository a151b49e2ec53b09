#pragma once
// The screens' scene parts, one builder per screen: its objects, layout, pictures, localised
// captions, the screen's component with every reference set, and its buttons bound to their
// handlers. Each returns the screen's object under `parent`, switched off until the screen stack
// opens it. The screen table (ScreenTable.h) says which builder makes which screen; `built`
// holds the screens built before it, in the table's order (the one a pop-up belongs to, the HUD).
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class UIManager;

namespace app {

using ScreenBuilder = engine::GameObject* (*)(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);

engine::GameObject* BuildTitleUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildIntroUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
// The title's pictures and captions without its controls, stretched over `parent`: what lies,
// dimmed, beneath a pop-up the title closed for.
engine::GameObject* BuildTitleLikeness(engine::GameObject* parent);
engine::GameObject* BuildSettingUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildLoginUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildItemInfoUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildNumberSelectUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildItemShopUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildBoostUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildContinueUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildPauseUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildReviveUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildResultUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildRewardUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildRecordUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildCoinShopUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildRateUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildExitUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildRankUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildTournamentUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildHelpUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildAvatarUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildTournamentResult(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildTournamentRewardUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildDailyUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildDailyGetUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildOneMoreUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildWeeklyUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);
engine::GameObject* BuildNoticeUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built);

}  // namespace app
