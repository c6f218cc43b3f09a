// The holiday setting panel: edits the holidays in effect (List1). Nothing here redraws; an
// edit shows at the next drawing.

#include "calendar/holiday_line_check.h"
#include "calendar/holiday_list.h"
#include "ui/form1.h"
#include "ui/sorted_list_box.h"
#include "ui/text_box.h"

namespace calsheet {

// An entry of List1 that marks no day, as the national table in effect reads it, is greyed and
// says why, whichever way it came into the list.
void Form1::GreyEntriesThatMarkNoDay() {
  List1->RemarkEntries([table = national_](std::u16string_view text) -> std::optional<QString> {
    const HolidayEntry entry(text);
    if (MarksSomeDay(entry, table)) return std::nullopt;
    const std::optional<LineFinding> finding = FindingOfLine(entry, table);
    return finding ? QString::fromStdString(finding->reason) : QString();
  });
}

// "&Delete": every selected entry goes; the others keep their order and selection.
void Form1::Command5_Click() {
  while (List1->SelectedCount() > 0) {
    for (std::size_t index = 0; index < List1->Count(); ++index) {
      if (List1->SelectedAt(index)) {
        List1->RemoveAt(index);
        break;
      }
    }
  }
}

// "I&nsert" under "Custom Holiday", for one year when the year box holds one; the boxes keep
// their texts.
void Form1::Command6_Click() {
  InsertCustomHoliday(*List1, Text6->Text(), Text3->Text(), Text4->Text(), Text5->Text());
}

// "In&sert" under the national holidays: the selected ones, in List2's order.
void Form1::Command8_Click() {
  const std::size_t count = List2->Count();
  for (std::size_t index = 0; index < count; ++index) {
    if (List2->SelectedAt(index)) InsertNationalHoliday(*List1, List2->ItemAt(index));
  }
}

}  // namespace calsheet
