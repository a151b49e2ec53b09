#pragma once
// The page's ways out of the game, in place of the desktop's: links through window.open (a
// mailto: link too), sharing through the Web Share API with a copy to the clipboard where the
// browser has none, and a due local notification through the Notification API once the player
// has allowed it (asked at the first touch; a notice of the same kind replaces the last one).
namespace web {

void InstallPageOutreach();

}  // namespace web
