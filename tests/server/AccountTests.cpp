// Accounts over HTTP: a guest's whole life, platform sign-in codes, the link conflict and the
// guest deletion it allows, and one player's ticket against another's account.
#include <gtest/gtest.h>

#include "server/Players.h"

using namespace servertest;

namespace {
// Every server in this file starts with these options; two of the tests move its time through
// /v1/test/clock.
const std::vector<std::string> kNoLimit = {"--rate-limit", "0", "--test-clock"};
}

// Follows one guest through sign-in, profile, data, score and leaderboard on a single server. The
// steps build on each other: the ticket of the second login is used until the clock passes its
// life, and a new sign-in then has to find the same account and coins.
TEST(ServerAccounts, GuestLifeFromCreationToTop100) {
  // An unknown id with createAccount false gives 1001 and must leave nothing behind, or the next
  // call would not report a newly created account.
  ServerProcess server(kNoLimit);
  EXPECT_EQ(ErrorOf(server.Call("/v1/login/custom-id", {{"customId", "guest-1"}, {"createAccount", false}})), 1001);

  HttpReply created = server.Call("/v1/login/custom-id", {{"customId", "guest-1"}, {"createAccount", true}});
  ASSERT_EQ(created.status, 200);
  EXPECT_TRUE(created.body["newlyCreated"].get<bool>());
  HttpReply again = server.Call("/v1/login/custom-id", {{"customId", "guest-1"}, {"createAccount", false}});
  ASSERT_EQ(again.status, 200);
  EXPECT_FALSE(again.body["newlyCreated"].get<bool>());
  EXPECT_EQ(again.body["accountId"], created.body["accountId"]);
  // Each login issues a ticket of its own, even for the same account.
  EXPECT_NE(again.body["sessionTicket"], created.body["sessionTicket"]);
  // Base64 carries six bits a character, so 256 bits need 42.67 characters, which is 43 without
  // padding.
  EXPECT_EQ(again.body["sessionTicket"].get<std::string>().size(), 43u);  // 256 bits, base64url
  std::string ticket = again.body["sessionTicket"];
  std::string id = again.body["accountId"];

  EXPECT_EQ(server.Call("/v1/profile/display-name", {{"displayName", "Guest123456"}}, ticket).status, 200);
  EXPECT_EQ(server.Call("/v1/profile/avatar-url", {{"avatarUrl", "3"}}, ticket).status, 200);
  HttpReply profile = server.Call("/v1/profile/get", {{"accountId", id}}, ticket);
  ASSERT_EQ(profile.status, 200);
  EXPECT_EQ(profile.body["displayName"], "Guest123456");
  EXPECT_EQ(profile.body["avatarUrl"], "3");
  // An account without tags answers with an empty array; a missing or null field would fail this
  // comparison.
  EXPECT_EQ(profile.body["tags"], Json::array());

  // Nine keys, all with string values. The next update sends Coin alone, so the later count of
  // nine shows that the other eight were kept and Coin was replaced, not added.
  Json init = {{"Coin", "120"}, {"Hammer", "2"}, {"Changer", "1"}, {"TmVersion", "-1"}, {"TmRewardVersion", "-1"},
               {"Round1", "0"}, {"Round2", "0"}, {"Round3", "0"}, {"Rank", "-1"}};
  ASSERT_EQ(server.Call("/v1/data/update", {{"data", init}}, ticket).status, 200);
  ASSERT_EQ(server.Call("/v1/data/update", {{"data", {{"Coin", "95"}}}}, ticket).status, 200);  // merged
  HttpReply data = server.Call("/v1/data/get", Json::object(), ticket);
  ASSERT_EQ(data.status, 200);
  EXPECT_EQ(data.body["data"].size(), 9u);
  EXPECT_EQ(data.body["data"]["Coin"]["value"], "95");
  EXPECT_EQ(data.body["data"]["Hammer"]["value"], "2");

  // The peak is sent in the middle so that 800 can only be the maximum: keeping the last value
  // would give 500, the first 300, and a sum 1600.
  for (int score : {300, 800, 500})
    ASSERT_EQ(server.Call("/v1/statistics/update", {{"statistics", {{{"name", "HighScore"}, {"value", score}}}}}, ticket)
                  .status,
              200);
  // A second player with 900 puts this guest in second place, so the checks below can tell the
  // caller's own entry from the top one.
  Player other = SignInGuest(server, "guest-2");
  server.Call("/v1/statistics/update", {{"statistics", {{{"name", "HighScore"}, {"value", 900}}}}}, other.ticket);
  HttpReply stats = server.Call("/v1/statistics/get", Json::object(), ticket);
  ASSERT_EQ(stats.status, 200);
  ASSERT_EQ(stats.body["statistics"].size(), 1u);
  EXPECT_EQ(stats.body["statistics"][0]["name"], "HighScore");
  EXPECT_EQ(stats.body["statistics"][0]["value"], 800);  // the highest value sent

  // With room for one entry, the answer has to be the caller's own row and not the leader's.
  HttpReply mine = server.Call("/v1/leaderboard/around", {{"statisticName", "HighScore"}, {"maxResultsCount", 1}}, ticket);
  ASSERT_EQ(mine.status, 200);
  ASSERT_EQ(mine.body["entries"].size(), 1u);
  // Positions count from zero: 900 is at 0 and 800 at 1.
  EXPECT_EQ(mine.body["entries"][0]["position"], 1);
  EXPECT_EQ(mine.body["entries"][0]["value"], 800);
  EXPECT_EQ(mine.body["entries"][0]["accountId"], id);

  HttpReply top = server.Call("/v1/leaderboard/top",
                              {{"statisticName", "HighScore"}, {"startPosition", 0}, {"maxResultsCount", 100}}, ticket);
  ASSERT_EQ(top.status, 200);
  ASSERT_EQ(top.body["entries"].size(), 2u);
  EXPECT_EQ(top.body["entries"][0]["accountId"], other.id);
  EXPECT_EQ(top.body["entries"][1]["displayName"], "Guest123456");
  EXPECT_EQ(top.body["entries"][1]["avatarUrl"], "3");
  // One more than the 100 accepted above is refused outright, not cut down to 100.
  EXPECT_EQ(ErrorOf(server.Call("/v1/leaderboard/top", {{"statisticName", "HighScore"}, {"maxResultsCount", 101}}, ticket)),
            1000);

  // A ticket lasts a day; the account does not.
  ASSERT_EQ(server.Call("/v1/test/clock", {{"offsetSeconds", 86400 + 60}}).status, 200);
  // The clock is now 60 seconds past the ticket's day, so the ticket that worked above gives 1100.
  EXPECT_EQ(ErrorOf(server.Call("/v1/data/get", Json::object(), ticket)), 1100);
  Player back = SignInGuest(server, "guest-1", false);
  EXPECT_EQ(back.id, id);
  EXPECT_EQ(server.Call("/v1/data/get", Json::object(), back.ticket).body["data"]["Coin"]["value"], "95");
}

// Sends every name in the table to one account, in order. Because the account is shared, a refused
// name that was stored anyway would show in the profile read at the end.
TEST(ServerAccounts, DisplayNameRule) {
  ServerProcess server(kNoLimit);
  Player p = SignInGuest(server, "names");
  struct Case {
    std::string name;
    bool accepted;
  };
  // The pair of 25 and 26 letters marks the length limit: 25 is the longest accepted. The entries
  // after it are all refused, so the 25-letter name is the last one stored.
  const Case cases[] = {{"Guest1", true},          {"민수", true},      {"A", true},
                        // Inside a name: spaces of any kind and joiners (emoji sequences) are kept.
                        {"김 민수", true},           {"a\u00A0b", true}, {"\U0001F468\u200D\U0001F469", true},
                        {std::string(25, 'x'), true}, {std::string(26, 'x'), false}, {"", false},
                        {" lead", false},           {"trail ", false},  {"tab\there", false},
                        {"nul\x01", false},
                        // Nothing visible: a zero-width space, no-break spaces, a Hangul filler.
                        {"\u200B", false},          {"\u00A0", false},  {"\u3000\u3000", false},
                        {"\u3164", false},          {"\u200B\uFEFF\u2060", false},
                        // Marks and blanks of other kinds at either end, direction overrides anywhere.
                        {"\u202Eevil", false},      {"ab\u202Ecd", false}, {"a\u2066b", false},
                        {"name\uFEFF", false},      {"\u200Fname", false}, {"\u00A0name", false},
                        {"name\u3000", false}};
  for (const auto& c : cases) {
    HttpReply r = server.Call("/v1/profile/display-name", {{"displayName", c.name}}, p.ticket);
    if (c.accepted) EXPECT_EQ(r.status, 200) << c.name;
    else EXPECT_EQ(ErrorOf(r), 1103) << c.name;
  }
  // The bytes FF and FE never occur in valid UTF-8. The body is written by hand, and the answer is
  // 1000, the code for a bad request, instead of the name rule's 1103.
  EXPECT_EQ(ErrorOf(server.CallRaw("/v1/profile/display-name", "{\"displayName\": \"\xff\xfe\"}", p.ticket)), 1000);
  // Still the last accepted name, so neither the refused names after it nor the malformed body
  // changed the profile.
  EXPECT_EQ(server.Call("/v1/profile/get", Json::object(), p.ticket).body["displayName"], std::string(25, 'x'));
}

// Takes a sign-in code through one success and then the ways it can fail. A code that is not
// accepted gives 1101, while a good code for a player without an account gives 1001, so a caller
// can tell the two apart.
TEST(ServerAccounts, PlatformCodesAreCheckedForSignatureExpiryAndReuse) {
  ServerProcess server(kNoLimit);
  std::string code = PlatformCode(server, "gp-1");
  HttpReply first = PlatformLogin(server, code);
  ASSERT_EQ(first.status, 200) << first.body.dump();
  EXPECT_TRUE(first.body["newlyCreated"].get<bool>());
  EXPECT_EQ(ErrorOf(PlatformLogin(server, code)), 1101);  // reused

  // A new code for the same platform player leads to the same account: the account belongs to the
  // player named in the code, not to the code.
  HttpReply second = PlatformLogin(server, PlatformCode(server, "gp-1"), false);
  ASSERT_EQ(second.status, 200);
  EXPECT_EQ(second.body["accountId"], first.body["accountId"]);
  EXPECT_FALSE(second.body["newlyCreated"].get<bool>());

  EXPECT_EQ(ErrorOf(PlatformLogin(server, PlatformCode(server, "gp-1", 400, 300))), 1101);  // expired
  // Issued at the current time but under a different key, so its age cannot be the reason for the
  // refusal.
  std::string forged = engine::signin::IssueServerAuthCode("another key", {"gp-1", "x"}, std::time(nullptr));
  EXPECT_EQ(ErrorOf(PlatformLogin(server, forged)), 1101);
  std::string tampered = PlatformCode(server, "gp-2");
  // Swaps in a character that is sure to differ: A becomes B and anything else becomes A. The code
  // is for a player not used before in this test and has not been sent yet, so reuse cannot
  // explain the refusal.
  tampered[3] = tampered[3] == 'A' ? 'B' : 'A';
  EXPECT_EQ(ErrorOf(PlatformLogin(server, tampered)), 1101);
  EXPECT_EQ(ErrorOf(PlatformLogin(server, "not a code")), 1101);
  // The code is freshly made; what differs here is the titleId, and that alone is enough for 1101.
  EXPECT_EQ(ErrorOf(server.Call("/v1/login/platform", {{"titleId", "OTHER"},
                                                       {"serverAuthCode", PlatformCode(server, "gp-1")},
                                                       {"createAccount", true}})),
            1101);
  EXPECT_EQ(ErrorOf(PlatformLogin(server, PlatformCode(server, "gp-new"), false)), 1001);
}

// A link refused with 1012 is what later allows the platform account's owner to delete the guest
// that asked. The test first sets up that conflict, then tries the wrong callers and targets, then
// the right pair, and last a conflict that has grown too old.
TEST(ServerAccounts, LinkConflictLetsTheOwnerDeleteThatGuestOnly) {
  ServerProcess server(kNoLimit);
  // Signing in first gives gp-owner an account of its own, which is what makes the guest's link
  // below conflict.
  Player owner = SignInPlatform(server, "gp-owner");
  Player guest = SignInGuest(server, "guest-linking");
  Player bystander = SignInGuest(server, "guest-bystander");
  // The coins show later that the refused deletions left the guest alone, and the score shows that
  // the allowed one clears the leaderboard.
  server.Call("/v1/data/update", {{"data", {{"Coin", "7"}}}}, guest.ticket);
  server.Call("/v1/statistics/update", {{"statistics", {{{"name", "HighScore"}, {"value", 70}}}}}, guest.ticket);

  // A guest's own fresh platform account links fine.
  Player lone = SignInGuest(server, "guest-lone");
  // gp-lone has no account yet, so the link succeeds. It also prepares the platform sign-in used
  // below as a caller with no claim on the guest.
  EXPECT_EQ(server.Call("/v1/account/link-platform", {{"serverAuthCode", PlatformCode(server, "gp-lone")},
                                                      {"forceLink", false}}, lone.ticket).status,
            200);

  HttpReply link = server.Call("/v1/account/link-platform",
                               {{"serverAuthCode", PlatformCode(server, "gp-owner")}, {"forceLink", false}}, guest.ticket);
  EXPECT_EQ(ErrorOf(link), 1012);
  Player switched = SignInPlatform(server, "gp-owner");  // the second login of the link path
  EXPECT_EQ(switched.id, owner.id);

  // Takes the caller and the target separately, so each half of the permission can be wrong on its
  // own.
  auto deleteGuest = [&](const Player& caller, const std::string& target) {
    return server.Call("/v1/script/execute",
                       {{"functionName", "DeleteGuestPlayer"}, {"functionParameter", {{"GuestPlayerId", target}}},
                        {"generatePlayStreamEvent", false}},
                       caller.ticket);
  };
  // Refused, and nothing deleted: another guest that never asked, a caller signed in as a guest,
  // a caller whose platform account is not the one asked for, the caller itself, nonsense ids.
  EXPECT_EQ(ErrorOf(deleteGuest(switched, bystander.id)), 1102);
  // Here the target is the right one and only the caller is wrong; the call before it had the
  // right caller and the wrong target.
  EXPECT_EQ(ErrorOf(deleteGuest(bystander, guest.id)), 1102);
  Player lonePlatform = SignInPlatform(server, "gp-lone");
  EXPECT_EQ(ErrorOf(deleteGuest(lonePlatform, guest.id)), 1102);
  EXPECT_EQ(ErrorOf(deleteGuest(switched, switched.id)), 1102);
  EXPECT_EQ(ErrorOf(deleteGuest(switched, "not-an-id")), 1102);
  // Both guests outlived the refusals: the bystander signs in to the same id, and the other
  // guest's ticket still reads its coins.
  EXPECT_EQ(SignInGuest(server, "guest-bystander", false).id, bystander.id);
  EXPECT_EQ(server.Call("/v1/data/get", Json::object(), guest.ticket).body["data"]["Coin"]["value"], "7");

  // The first call to pair the owner of gp-owner with the very guest whose link was refused.
  HttpReply allowed = deleteGuest(switched, guest.id);
  ASSERT_EQ(allowed.status, 200) << allowed.body.dump();
  EXPECT_EQ(allowed.body["functionResult"]["deletedAccountId"], guest.id);
  // A deleted guest's id answers 1322, not the 1001 of an unknown id, and the next call shows that
  // createAccount does not bring it back.
  EXPECT_EQ(ErrorOf(server.Call("/v1/login/custom-id", {{"customId", "guest-linking"}, {"createAccount", false}})), 1322);
  EXPECT_EQ(ErrorOf(server.Call("/v1/login/custom-id", {{"customId", "guest-linking"}, {"createAccount", true}})), 1322);
  EXPECT_EQ(ErrorOf(server.Call("/v1/data/get", Json::object(), guest.ticket)), 1100);  // its sessions are gone
  HttpReply top = server.Call("/v1/leaderboard/top", {{"statisticName", "HighScore"}}, switched.ticket);
  // The deleted guest's 70 was the only score sent to this server, so an empty board means it went
  // with the account.
  EXPECT_EQ(top.body["entries"].size(), 0u);
  EXPECT_EQ(ErrorOf(deleteGuest(switched, guest.id)), 1102);  // once

  // A conflict older than the window no longer allows a deletion.
  Player late = SignInGuest(server, "guest-late");
  EXPECT_EQ(ErrorOf(server.Call("/v1/account/link-platform", {{"serverAuthCode", PlatformCode(server, "gp-owner")}},
                                late.ticket)),
            1012);
  // The late guest's conflict is now 601 seconds old, and the same kind of deletion that worked
  // above has to be refused.
  server.Call("/v1/test/clock", {{"offsetSeconds", 601}});
  HttpReply lateLogin = PlatformLogin(server, PlatformCode(server, "gp-owner", -601));  // codes on the server's clock
  Player lateOwner{lateLogin.body["accountId"], lateLogin.body["sessionTicket"]};
  EXPECT_EQ(ErrorOf(deleteGuest(lateOwner, late.id)), 1102);
  // The refused deletion left the late guest's account in place under the same id.
  EXPECT_EQ(SignInGuest(server, "guest-late", false).id, late.id);
}

// Gives two guests different coin values, then has the first one's ticket name the other account
// in reads and writes. The values differ so that a read or write that reached the wrong account
// would show.
TEST(ServerAccounts, ATicketActsOnItsOwnAccountOnly) {
  ServerProcess server(kNoLimit);
  Player a = SignInGuest(server, "iso-a");
  Player b = SignInGuest(server, "iso-b");
  server.Call("/v1/data/update", {{"data", {{"Coin", "1"}}}}, a.ticket);
  server.Call("/v1/data/update", {{"data", {{"Coin", "2"}}}}, b.ticket);
  // Naming the other account is refused; the data read is always the caller's.
  EXPECT_EQ(ErrorOf(server.Call("/v1/data/get", {{"accountId", b.id}}, a.ticket)), 1102);
  // Profiles follow the same rule as data: a read that names another player's account gives 1102.
  EXPECT_EQ(ErrorOf(server.Call("/v1/profile/get", {{"accountId", b.id}}, a.ticket)), 1102);
  // Naming an account is not refused in itself; the caller's own id is accepted.
  EXPECT_EQ(server.Call("/v1/data/get", {{"accountId", a.id}}, a.ticket).body["data"]["Coin"]["value"], "1");
  // A write that names another account still lands on the caller's own.
  server.Call("/v1/data/update", {{"accountId", b.id}, {"data", {{"Coin", "9"}}}}, a.ticket);
  // The coins still at 2 here and at 9 on the next line show that the update ignored the foreign
  // accountId, where a read would have been refused.
  EXPECT_EQ(server.Call("/v1/data/get", Json::object(), b.ticket).body["data"]["Coin"]["value"], "2");
  EXPECT_EQ(server.Call("/v1/data/get", Json::object(), a.ticket).body["data"]["Coin"]["value"], "9");
  server.Call("/v1/script/execute", {{"functionName", "AddPlayerTag"}, {"functionParameter", {{"tag", "NotAllow"}}}},
              a.ticket);
  // The script call names no account, so the tag goes to the ticket's owner; the next line checks
  // that the other guest did not get it.
  EXPECT_EQ(server.Call("/v1/profile/get", Json::object(), a.ticket).body["tags"], Json::array({"NotAllow"}));
  EXPECT_EQ(server.Call("/v1/profile/get", Json::object(), b.ticket).body["tags"], Json::array());
  server.Call("/v1/script/execute", {{"functionName", "RemovePlayerTag"}, {"functionParameter", {{"tag", "NotAllow"}}}},
              a.ticket);
  EXPECT_EQ(server.Call("/v1/profile/get", Json::object(), a.ticket).body["tags"], Json::array());
  // A tag with a space and an exclamation mark is refused with 1000, the code for a bad request.
  EXPECT_EQ(ErrorOf(server.Call("/v1/script/execute",
                                {{"functionName", "AddPlayerTag"}, {"functionParameter", {{"tag", "bad tag!"}}}}, a.ticket)),
            1000);
}
