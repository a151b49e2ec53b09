#pragma once
// Binds what the other screens ask of the leaderboard and the login screen: the title's ranking
// and tournament buttons, the HUD's and the result screen's ranking buttons open them by id and
// then run their Init through these links. Each bound action reaches the screen through its
// Instance when it runs, so the binding may be made before the scene is awoken.
struct ScreenLinks;
struct MenuLinks;

void BindOnlineScreenLinks(ScreenLinks& screenLinks, MenuLinks& menuLinks);
