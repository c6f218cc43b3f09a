#include "calendar/law_history.h"

#include <array>

namespace calsheet::law {
namespace {

using enum Item;
using enum DayRule;

// The law of 1948-07-20 with its amendments: 1966-06-25 (敬老の日, 体育の日), the cabinet order of
// 1966-12-09 (建国記念の日 on 02/11), 1989-02-17 (天皇誕生日 to 12/23, 04/29 renamed), 1996
// (海の日), 2000 and 2003 (Mondays), 2007 (昭和の日, みどりの日 on 05/04), 2016 (山の日), the
// abdication law from 2019-04-30 (天皇誕生日 to 02/23), 2020 (スポーツの日), and the Olympic
// measures moving three holidays in 2020 and 2021.
constexpr auto Forms = std::to_array<HolidayForm>({
    {NewYearsDay, u"元日", 19480720, Forever, Fixed, 1, 1},
    {ComingOfAgeDay, u"成人の日", 19480720, 20000101, Fixed, 1, 15},
    {ComingOfAgeDay, u"成人の日", 20000101, Forever, NthMonday, 1, 2},
    {FoundationDay, u"建国記念の日", 19661209, Forever, Fixed, 2, 11},
    {EmperorsBirthday, u"天皇誕生日", 19480720, 19890217, Fixed, 4, 29},
    {EmperorsBirthday, u"天皇誕生日", 19890217, 20190430, Fixed, 12, 23},
    {EmperorsBirthday, u"天皇誕生日", 20190430, Forever, Fixed, 2, 23},
    {VernalEquinoxDay, u"春分の日", 19480720, Forever, VernalEquinox},
    {ShowaDay, u"みどりの日", 19890217, 20070101, Fixed, 4, 29},
    {ShowaDay, u"昭和の日", 20070101, Forever, Fixed, 4, 29},
    {ConstitutionDay, u"憲法記念日", 19480720, Forever, Fixed, 5, 3},
    {GreeneryDay, u"みどりの日", 20070101, Forever, Fixed, 5, 4},
    {ChildrensDay, u"こどもの日", 19480720, Forever, Fixed, 5, 5},
    {MarineDay, u"海の日", 19960101, 20030101, Fixed, 7, 20},
    {MarineDay, u"海の日", 20030101, 20200101, NthMonday, 7, 3},
    {MarineDay, u"海の日", 20200101, 20210101, Fixed, 7, 23},
    {MarineDay, u"海の日", 20210101, 20220101, Fixed, 7, 22},
    {MarineDay, u"海の日", 20220101, Forever, NthMonday, 7, 3},
    {MountainDay, u"山の日", 20160101, 20200101, Fixed, 8, 11},
    {MountainDay, u"山の日", 20200101, 20210101, Fixed, 8, 10},
    {MountainDay, u"山の日", 20210101, 20220101, Fixed, 8, 8},
    {MountainDay, u"山の日", 20220101, Forever, Fixed, 8, 11},
    {RespectForTheAgedDay, u"敬老の日", 19660625, 20030101, Fixed, 9, 15},
    {RespectForTheAgedDay, u"敬老の日", 20030101, Forever, NthMonday, 9, 3},
    {AutumnalEquinoxDay, u"秋分の日", 19480720, Forever, AutumnalEquinox},
    {SportsDay, u"体育の日", 19660625, 20000101, Fixed, 10, 10},
    {SportsDay, u"体育の日", 20000101, 20200101, NthMonday, 10, 2},
    {SportsDay, u"スポーツの日", 20200101, 20210101, Fixed, 7, 24},
    {SportsDay, u"スポーツの日", 20210101, 20220101, Fixed, 7, 23},
    {SportsDay, u"スポーツの日", 20220101, Forever, NthMonday, 10, 2},
    {CultureDay, u"文化の日", 19480720, Forever, Fixed, 11, 3},
    {LabourThanksgivingDay, u"勤労感謝の日", 19480720, Forever, Fixed, 11, 23},
});

// Named as the government's list of holidays names them.
constexpr auto OneOffs = std::to_array<OneOffDay>({
    {19590410, u"結婚の儀"},
    {19890224, u"大喪の礼"},
    {19901112, u"即位礼正殿の儀"},
    {19930609, u"結婚の儀"},
    {20190501, u"天皇の即位の日"},
    {20191022, u"即位礼正殿の儀"},
});

// Substitute days from the amendment of 1973-04-12, widened in 2007; days between two holidays
// from the amendment of 1985-12-27.
constexpr auto RestForms = std::to_array<RestDayForm>({
    {RestRule::MondayAfterSunday, 19730412, 20070101},
    {RestRule::NextFreeAfterSunday, 20070101, Forever},
    {RestRule::BetweenTwoHolidays, 19851227, Forever},
});

}  // namespace

std::span<const HolidayForm> HolidayForms() {
  return Forms;
}
std::span<const OneOffDay> OneOffDays() {
  return OneOffs;
}
std::span<const RestDayForm> RestDayForms() {
  return RestForms;
}

}  // namespace calsheet::law
