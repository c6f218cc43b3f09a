#pragma once

#include <QListWidget>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "calendar/holiday_list.h"

namespace calsheet {

// A list box that keeps its items in ordinal order of their UTF-16 code units, so that the order
// is the same on every machine and locale. QListWidget's own sorting compares locale-aware and is
// therefore left off: each item goes in at the index the ordinal order gives.
class SortedListBox final : public QListWidget, public HolidayList {
 public:
  explicit SortedListBox(QWidget* parent = nullptr);
  ~SortedListBox() override;

  std::size_t Count() const override;
  HolidayEntry ItemAt(std::size_t index) const override;
  void RemoveAt(std::size_t index) override;
  void Add(std::u16string_view entry) override;

  void Clear();
  bool SelectedAt(std::size_t index) const;
  std::size_t SelectedCount() const;
  std::vector<HolidayEntry> Entries() const;

  // Counts every change of the entries, however it was made, so that what is read from them can
  // be kept until they change.
  std::uint64_t Revision() const { return revision_; }

  // What to say of an entry as it is added; an entry with a remark is drawn greyed, and its
  // tooltip gives the remark after the entry.
  using Remark = std::function<std::optional<QString>(std::u16string_view entry)>;
  void RemarkEntries(Remark remark) { remark_ = std::move(remark); }

 private:
  std::uint64_t revision_ = 0;
  Remark remark_;
};

}  // namespace calsheet
