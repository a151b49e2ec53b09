#pragma once
// Binds what the other screens ask of the title and item-shop screens. Every bound
// action reaches its owner through the owner's Instance when it runs, so the binding may be made
// before the scene is awoken; an owner that is missing then does nothing.
struct ScreenLinks;

// TitleUI.TitleUIActivate and ItemShopUI.Init2, as the records and the coin shop call them.
void BindMenuScreenLinks(ScreenLinks& links);
