// Device facts from a fake system folder: language code, model and operating system.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Device.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Checks how Device turns a locale name, os-release text and DMI files into plain facts. The
// fixture makes a fresh temporary folder for each of its tests; Write and WriteDmi fill it with
// files at their usual system paths, and Device::FromSystem is then given that folder as its root.
// Tests rewrite or remove files and call FromSystem again to see the new result. SetUp also stores
// uname's answer, so the fallback checks compare against whatever machine runs them.
struct DeviceTest : ::testing::Test {
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vorrel-device-XXXXXX").string();
    // mkdtemp replaces the X characters inside the buffer itself, so it needs a writable string,
    // and root can be taken from pattern only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    ASSERT_EQ(uname(&system), 0);
  }
  void TearDown() override {
    // Given an error_code, remove_all reports a failure there instead of throwing, so a cleanup
    // problem does not fail the test.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void Write(const fs::path& relative, const std::string& text) const {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << text;
  }
  void WriteDmi(const std::string& vendor, const std::string& product) const {
    Write("sys/devices/virtual/dmi/id/sys_vendor", vendor + "\n");
    Write("sys/devices/virtual/dmi/id/product_name", product + "\n");
  }
  fs::path root;
  utsname system{};
};
}  // namespace

TEST(DeviceLanguage, LocaleNamesBecomeLowerCaseCodes) {
  for (const auto& [locale, code] : std::vector<std::pair<std::string, std::string>>{
           {"ko_KR.UTF-8", "ko"}, {"ko", "ko"}, {"EN_us", "en"}, {"de_DE@euro", "de"}, {"zh-Hans", "zh"},
           {"C", "en"}, {"POSIX", "en"}, {"C.UTF-8", "en"}, {"", "en"}})
    EXPECT_EQ(Device::LanguageCode(locale), code) << locale;
  EXPECT_EQ(Device::FromSystem("ko_KR.UTF-8").language, "ko");
}

TEST(DeviceOsRelease, PrettyNameElseNameAndVersion) {
  EXPECT_EQ(Device::OsNameFromOsRelease("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
            "Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(Device::OsNameFromOsRelease("# comment\nPRETTY_NAME='Say \"hi\" OS'\n"), "Say \"hi\" OS");
  // Once C++ has unescaped the literal, the value holds \" and \$; inside double quotes the
  // backslash is dropped and the character kept.
  EXPECT_EQ(Device::OsNameFromOsRelease("PRETTY_NAME=\"A \\\"quoted\\\" \\$name\"\n"), "A \"quoted\" $name");
  EXPECT_EQ(Device::OsNameFromOsRelease("NAME=Fedora\nVERSION_ID=39\n"), "Fedora 39");
  // An empty PRETTY_NAME counts as absent, and without a VERSION_ID the name stands alone with no
  // trailing space.
  EXPECT_EQ(Device::OsNameFromOsRelease("PRETTY_NAME=\"\"\nNAME=Arch\n"), "Arch");
  EXPECT_EQ(Device::OsNameFromOsRelease("garbage without equals\n"), "");
}

TEST_F(DeviceTest, ReadsModelFromDmiAndSystemFromOsRelease) {
  WriteDmi("LENOVO", "20XW0055GE");
  Write("etc/os-release", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
  Device d = Device::FromSystem("", root);
  EXPECT_EQ(d.model, "LENOVO 20XW0055GE");
  EXPECT_EQ(d.operatingSystem, "Debian GNU/Linux 12 (bookworm)");

  // A product name that already starts with the maker, and a maker left as a placeholder.
  WriteDmi("Dell Inc.", "Dell Inc. XPS 13");
  EXPECT_EQ(Device::FromSystem("", root).model, "Dell Inc. XPS 13");
  WriteDmi("To Be Filled By O.E.M.", "Z690 Steel");
  EXPECT_EQ(Device::FromSystem("", root).model, "Z690 Steel");
}

TEST_F(DeviceTest, FallsBackToUsrLibThenUnameButNeverTheHostName) {
  Write("usr/lib/os-release", "NAME=Fedora\nVERSION_ID=39\n");
  // Neither of these strings may reach the model: the result must equal that of having no DMI
  // files at all, uname's machine field.
  WriteDmi("System manufacturer", "System Product Name");
  Device d = Device::FromSystem("", root);
  EXPECT_EQ(d.operatingSystem, "Fedora 39");
  EXPECT_EQ(d.model, system.machine);

  fs::remove_all(root / "usr");
  fs::remove_all(root / "sys");
  d = Device::FromSystem("", root);
  EXPECT_EQ(d.operatingSystem, std::string(system.sysname) + " " + system.release);
  EXPECT_EQ(d.model, system.machine);
  EXPECT_NE(d.model, system.nodename);
}
