#pragma once
// Binds what the other screens ask of the item-shop screen. Every bound
// action reaches its owner through the owner's Instance when it runs, so the binding may be made
// before the scene is awoken; an owner that is missing then does nothing.
struct ScreenLinks;

// ItemShopUI.Init2, as the coin shop calls it.
void BindMenuScreenLinks(ScreenLinks& links);
