#pragma once
// Binds what the other screens ask of the title and item-shop screens, and what the menu
// screens ask of the record and coin shop screens. Every bound
// action reaches its owner through the owner's Instance when it runs, so the binding may be made
// before the scene is awoken; an owner that is missing then does nothing.
struct ScreenLinks;
struct MenuLinks;

// TitleUI.Init and TitleUIActivate and ItemShopUI.Init2, as the game-end screens and the quit
// confirmation call them.
void BindMenuScreenLinks(ScreenLinks& links);
// The records and the coin shop for the menu screens.
void BindMenuLinks(MenuLinks& links);
