#!/usr/bin/env bash
# Draws every screen of the screen table in both languages and puts each language's pictures on
# one contact sheet: docs/shots/contact-en.png and contact-ko.png (or contact-<tag>-LANG.png with
# a tag, e.g. "before"). Needs a built `vorrel` (default build/src/desktop/vorrel) and ImageMagick's
# `montage` (Debian package imagemagick).
#   docs/shots/contact-sheets.sh [tag] [path/to/vorrel]
# SHOTS_KEEP=DIR keeps the single pictures there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tag=${1:-}
vorrel=${2:-$root/build/src/desktop/vorrel}
"$root/scripts/setup" shots
command -v montage >/dev/null || { echo "contact-sheets: needs ImageMagick's montage (scripts/setup shots)" >&2; exit 1; }
[[ -x $vorrel ]] || { echo "contact-sheets: no vorrel at $vorrel" >&2; exit 1; }

# The screen table's shot names, in its order (src/app/screens/ScreenTable.cpp).
screens=(TitleUI SettingUI ItemInfoUI NumberSelectUI ItemShopUI LoginUI LoginUI.loading IntroUI
         GameUI GameUI.tournament GameUI.preview GameUI.lesson GameUI.praise GameUI.warning BoostUI ContinueUI PauseUI ReviveUI ResultUI
         RewardUI RewardUI.collect RecordUI CoinShopUI CoinShopUI.collected CoinShopUI.noAd RateUI RankUI RankUI.empty RankUI.hud ExitUI
         TournamentUI TournamentUI.retry TournamentUI.new TournamentUI.banner AvatarUI HelpUI TournamentResult
         TournamentRewardUI TournamentRewardUI.top3 TournamentRewardUI.nocoin
         DailyUI DailyUI.second DailyUI.done DailyGetUI OneMoreUI WeeklyUI WeeklyUI.chest WeeklyUI.count NoticeUI NoticeUI.text NoticeUI.setAside
         TitleUI.native SettingUI.native ResultUI.native ResultUI.interstitial ReviveUI.rewarded GameUI.banner)

work=${SHOTS_KEEP:-$(mktemp -d)}
mkdir -p "$work"
[[ -n ${SHOTS_KEEP:-} ]] || trap 'rm -rf "$work"' EXIT
for lang in en ko; do
  files=()
  for s in "${screens[@]}"; do
    f="$work/$lang-$s.png"
    "$vorrel" --screenshot "$f" --screen "$s" --lang "$lang" --size 540x960 >/dev/null 2>&1 || { echo "contact-sheets: $s ($lang) failed" >&2; continue; }
    files+=(-label "$s" "$f")
  done
  out="$here/contact${tag:+-$tag}-$lang.png"
  montage "${files[@]}" -tile 7x -geometry 360x640+6+6 -font DejaVu-Sans -pointsize 18 -background '#202020' -fill white -depth 8 "$out"
  echo "contact-sheets: wrote $out"
done
