// What a screen reader reads of the window over the accessibility bus (AT-SPI): every control
// by its own name and role, and the picture as an image that says which sheet it shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/calsheet_window.h"

namespace calsheet::e2e {
namespace {

struct Seen {
  std::string path, role, name, description;
};

struct Reading {
  std::vector<std::string> events;  // "name\t..." and "description\t...", as announced
  std::vector<Seen> objects;

  const Seen* Image() const {
    const auto image = std::ranges::find(objects, std::string("image"), &Seen::role);
    return image == objects.end() ? nullptr : &*image;
  }
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  while (fields.size() < 4) fields.emplace_back();
  return fields;
}

class AccessibilityTest : public CalsheetWindowTest {
 protected:
  void SetUp() override {
    if (std::string(ATSPI_PYTHON).empty()) GTEST_SKIP() << "no python3 with pyatspi";
    CalsheetWindowTest::SetUp();
    const std::filesystem::path socket = Scratch("bus");
    bus_ = Child({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                  "--address=unix:path=" + socket.string()},
                 ProgramEnvironment({}));
    if (!WaitUntil([&] { return std::filesystem::exists(socket) || bus_.Ended(); }) ||
        bus_.Ended()) {
      throw HarnessError("the session bus did not start");
    }
    busAddress_ = "DBUS_SESSION_BUS_ADDRESS=unix:path=" + socket.string();
    // A program learns of a reader's listeners a while after they are registered, and drops the
    // changes it makes before; one that joins the bus after them sends every change at once.
    Redirections output;
    output.stdoutPath = Scratch("announced").string();
    output.stderrPath = Scratch("listener.err").string();
    output.settings = Scratch("reader");
    listener_ = Child({ATSPI_PYTHON, ATSPI_TREE, "--listen"}, ReaderEnvironment(), output);
    if (!WaitUntil([&] { return Announced().starts_with("listening\n") || listener_.Ended(); }) ||
        listener_.Ended()) {
      throw HarnessError("the listener did not start: " + FileText(Scratch("listener.err")));
    }
    StartCalsheet({}, {busAddress_, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"});
  }
  void TearDown() override {
    CalsheetWindowTest::TearDown();
    listener_.Stop(std::chrono::seconds(5));
    bus_.Stop(std::chrono::seconds(5));
  }

  // The tree as a reader sees it once the program is on the bus; when keys are given, they are
  // pressed then, and the reading holds what was announced from then until both the name and the
  // description were.
  Reading Read(std::initializer_list<std::string> keys = {}) const {
    Reading reading = Tree();
    if (keys.size() == 0) return reading;
    const std::size_t before = Announced().size();
    desktop_->Keys(keys);
    const auto heard = [&] {
      const std::vector<std::string> events = Lines(Announced().substr(before));
      const auto some = [&](const std::string& kind) {
        return std::ranges::any_of(events,
                                   [&](const std::string& e) { return e.starts_with(kind); });
      };
      return some("name\t") && some("description\t");
    };
    WaitUntil(heard);
    reading = Tree();
    reading.events = Lines(Announced().substr(before));
    return reading;
  }

  Reading Tree() const {
    Environment environment = ReaderEnvironment();
    environment.push_back("HOME=" + ScratchFolder().string());
    Reading reading;
    WaitUntil([&] {
      const ToolResult result = RunTool({ATSPI_PYTHON, ATSPI_TREE, "calsheet"}, environment);
      reading = {};
      for (const std::string& line : Lines(result.out)) {
        const std::vector<std::string> fields = Fields(line);
        reading.objects.push_back({fields[0], fields[1], fields[2], fields[3]});
      }
      return result.Succeeded() && !reading.objects.empty();
    });
    if (reading.objects.empty()) throw HarnessError("the window is not on the accessibility bus");
    return reading;
  }

  // The picture's name and description as read, and as announced when the keys changed them.
  void ExpectPicture(const Reading& reading, const std::string& name,
                     const std::string& description, bool announced = true) {
    ASSERT_NE(reading.Image(), nullptr) << "no image in the window";
    EXPECT_EQ(reading.Image()->name, name);
    EXPECT_EQ(reading.Image()->description, description);
    if (!announced) return;
    std::string heard;
    for (const std::string& event : reading.events) heard += "\n  " + event;
    EXPECT_NE(std::ranges::find(reading.events, "name\t" + name), reading.events.end())
        << "the new name was not announced; heard:" << heard;
    EXPECT_NE(std::ranges::find(reading.events, "description\t" + description),
              reading.events.end())
        << "the new description was not announced; heard:" << heard;
  }

  void TypeInto(const std::string& accessKey, const std::string& text) const {
    desktop_->Keys({accessKey, "ctrl+a"});
    desktop_->Type(text);
  }

 private:
  Environment ReaderEnvironment() const {
    Environment environment = desktop_->ClientEnvironment();
    environment.push_back(busAddress_);
    environment.push_back("XDG_RUNTIME_DIR=" + ScratchFolder().string());
    return environment;
  }
  std::string Announced() const { return FileText(Scratch("announced")); }

  Child bus_;
  Child listener_;
  std::string busAddress_;
};

TEST_F(AccessibilityTest, ReadsEveryControlByItsOwnNameAndRole) {
  const Reading reading = Read();
  std::multiset<std::string> seen;
  for (const Seen& object : reading.objects) {
    if (object.role == "list item") continue;
    seen.insert(object.role + " " + object.name);
    // Only what has a tip has a description; the picture says what it shows.
    if (object.role == "label" || object.role == "text" || object.role == "list" ||
        object.role == "panel" || object.role == "frame") {
      EXPECT_EQ(object.description, "") << object.role << " " << object.name;
    }
  }
  const std::multiset<std::string> expected{
      "frame " + startCaption_,
      "image Calendar sheet " + startCaption_,
      "push button GP Copy",
      "push button Quit",
      "push button GP Paste",
      "push button Exec",
      "push button Exec&Inc",
      "push button Delete",
      "push button Insert",
      "push button Insert",
      "check box 数字の縁取り",
      "check box 枠線",
      "check box 枠線の縁取り",
      "check box 土曜日を赤にする",
      "label 年",
      "text 年",
      "label 月",
      "text 月",
      "label 月",
      "text 月",
      "label 日",
      "text 日",
      "label Comment",
      "text Comment",
      // The year of a one-off custom holiday.
      "label 年",
      "text 年",
      "label Holiday",
      "list Holiday",
      "label National Holiday",
      "list National Holiday",
      "panel Holiday Setting",
      "panel Custom Holiday",
  };
  EXPECT_EQ(seen, expected);
  // The frames hold their own controls: Custom Holiday inside Holiday Setting.
  std::map<std::string, std::string> paths;
  for (const Seen& object : reading.objects) paths[object.role + " " + object.name] = object.path;
  EXPECT_TRUE(paths["panel Custom Holiday"].starts_with(paths["panel Holiday Setting"] + "."));
  EXPECT_TRUE(paths["text Comment"].starts_with(paths["panel Custom Holiday"] + "."));
  ASSERT_NE(reading.Image(), nullptr) << "no image in the window";
  EXPECT_TRUE(reading.Image()->description.starts_with(startCaption_ + ": "))
      << reading.Image()->description;
}

TEST_F(AccessibilityTest, ThePictureSaysWhichSheetItShows) {
  TypeInto("alt+y", "2026");
  TypeInto("alt+m", "12");
  ExpectPicture(Read({"Return"}), "Calendar sheet 2026/12",
                "2026/12: holidays 23 天皇誕生日; Sundays 6, 13, 20, 27");

  // A custom holiday on a national one's day, then the next month, which Enter stepped to; the
  // names in the list's order, where the custom entry sorts first.
  TypeInto("alt+o", "Party");
  TypeInto("alt+t", "01");
  desktop_->Keys({"Tab"});
  desktop_->Type("11");
  desktop_->Keys({"shift+Tab", "shift+Tab", "space", "alt+y"});
  ExpectPicture(Read({"Return"}), "Calendar sheet 2027/01",
                "2027/01: holidays 1 元日, 11 Party / 成人の日; Sundays 3, 10, 17, 24, 31");

  // No first day, no sheet: the grid alone says nothing.
  TypeInto("alt+y", "x");
  ExpectPicture(Read({"alt+e"}), "Calendar sheet", "");

  desktop_->Keys({"alt+4"});
  TypeInto("alt+y", "2026");
  TypeInto("alt+m", "12");
  ExpectPicture(Read({"alt+e"}), "Calendar sheet 2026/12",
                "2026/12: holidays 23 天皇誕生日; Sundays 6, 13, 20, 27; Saturdays 5, 12, 19, 26");
}

}  // namespace
}  // namespace calsheet::e2e
