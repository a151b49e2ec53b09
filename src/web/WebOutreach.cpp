#include "web/WebOutreach.h"

#include <emscripten.h>

#include <string>

#include "desktop/DesktopNotice.h"
#include "platform/OpenLink.h"
#include "platform/ShareSheet.h"
#include "platform/notifications/NotificationStore.h"

namespace web {

namespace {

EM_JS(void, OpenInBrowser, (const char* url), {
  const target = UTF8ToString(url);
  // Only web and mail links leave the page; the game builds no others.
  if (!/^(https?:|mailto:)/i.test(target)) { console.warn('link refused: ' + target); return; }
  window.open(target, '_blank', 'noopener');
});

EM_JS(void, ShareText, (const char* subject, const char* text, const char* link), {
  const data = { title: UTF8ToString(subject), text: UTF8ToString(text) };
  const url = UTF8ToString(link);
  if (url) data.url = url;
  const copy = () => {
    const all = [data.text, data.url].filter(Boolean).join(' ');
    if (navigator.clipboard) navigator.clipboard.writeText(all).catch(() => {});
    (Module.vorrelShared = Module.vorrelShared || []).push(all);
  };
  if (navigator.share) navigator.share(data).catch(copy); else copy();
});

EM_JS(void, ShowNotice, (const char* title, const char* text, const char* tag), {
  const notice = { title: UTF8ToString(title), text: UTF8ToString(text), tag: UTF8ToString(tag) };
  (Module.vorrelNotices = Module.vorrelNotices || []).push(notice);
  if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return;
  try { new Notification(notice.title, { body: notice.text, tag: notice.tag || undefined }); }
  catch (e) { console.warn('notice not shown: ' + e); }
});

EM_JS(void, AskForNoticesOnFirstTouch, (), {
  if (typeof Notification === 'undefined' || Notification.permission !== 'default') return;
  const ask = () => {
    removeEventListener('pointerup', ask);
    Notification.requestPermission().catch(() => {});
  };
  addEventListener('pointerup', ask);
});

void Show(const engine::Notification& notice) {
  // The title names the kind of notice: a later one of the same kind replaces it.
  ShowNotice(notice.title.c_str(), notice.text.c_str(), notice.title.c_str());
}

}  // namespace

void InstallPageOutreach() {
  engine::OpenLink::SetHandler([](const std::string& url) { OpenInBrowser(url.c_str()); });
  engine::ShareSheet::SetHandler([](const engine::ShareContent& c) {
    ShareText(c.subject.c_str(), c.text.c_str(), c.link.c_str());
  });
  engine::NotificationStore::SetShowHandler(Show);
  AskForNoticesOnFirstTouch();
}

}  // namespace web

// The desktop front end installs its notices with its other ways out; in a page that is the
// browser's Notification API (the desktop's notify-send is not built into the page).
namespace desktop {
void InstallDesktopNotices() { engine::NotificationStore::SetShowHandler(web::Show); }
void UninstallDesktopNotices() { engine::NotificationStore::SetShowHandler(nullptr); }
std::vector<std::string> NoticeArguments(const std::string& title, const std::string& text) { return {title, text}; }
}  // namespace desktop
