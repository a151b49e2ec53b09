#pragma once
// Binds what the other screens ask of the title, item-shop and share parts, and what the menu
// screens ask of the sound service, the HUD and the record and coin shop screens. Every bound
// action reaches its owner through the owner's Instance when it runs, so the binding may be made
// before the scene is awoken; an owner that is missing then does nothing.
struct ScreenLinks;
struct MenuLinks;

// TitleUI.Init and TitleUIActivate, ItemShopUI.Init2, Share.ShareText and the store's rating
// page, as the game-end screens and the quit confirmation call them.
void BindMenuScreenLinks(ScreenLinks& links);
// Sound, the HUD's labels, the records and the coin shop for the menu screens.
void BindMenuLinks(MenuLinks& links);
