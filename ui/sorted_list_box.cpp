#include "ui/sorted_list_box.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QListWidgetItem>
#include <QString>
#include <QStringList>

namespace calsheet {
namespace {

int Row(std::size_t index) {
  return static_cast<int>(index);
}

QFont ListFont() {
  QFont font;
  // The first family is rarely installed outside its home platform; IPAGothic has the same
  // fixed-width Japanese forms.
  font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")});
  font.setPointSize(9);
  font.setWeight(QFont::Normal);
  return font;
}

}  // namespace

SortedListBox::SortedListBox(QWidget* parent) : QListWidget(parent) {
  setSortingEnabled(false);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setFont(ListFont());
  // Entries wider than the box are cut at its edge; a scroll bar would hide rows instead.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideNone);

  QAbstractItemModel* entries = model();
  const auto changed = [this] { ++revision_; };
  connect(entries, &QAbstractItemModel::rowsInserted, this, changed);
  connect(entries, &QAbstractItemModel::rowsRemoved, this, changed);
  connect(entries, &QAbstractItemModel::rowsMoved, this, changed);
  connect(entries, &QAbstractItemModel::dataChanged, this, changed);
  connect(entries, &QAbstractItemModel::modelReset, this, changed);
  connect(entries, &QAbstractItemModel::layoutChanged, this, changed);
}

SortedListBox::~SortedListBox() {
  // The view resets its model while QWidget's destructor runs, when this list box is gone.
  QObject::disconnect(model(), nullptr, this, nullptr);
}

std::size_t SortedListBox::Count() const {
  return static_cast<std::size_t>(count());
}

HolidayEntry SortedListBox::ItemAt(std::size_t index) const {
  return item(Row(index))->text().toStdU16String();
}

void SortedListBox::RemoveAt(std::size_t index) {
  delete takeItem(Row(index));
}

void SortedListBox::Add(std::u16string_view entry) {
  const std::size_t at = SortedInsertPosition(*this, entry);
  const QString text = QString::fromUtf16(entry.data(), static_cast<qsizetype>(entry.size()));
  auto* item = new QListWidgetItem(text);
  // The list cuts long entries at its edge; hovering shows them whole.
  item->setToolTip(text);
  if (const std::optional<QString> remark = remark_ ? remark_(entry) : std::nullopt) {
    item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
    if (!remark->isEmpty()) item->setToolTip(text + u'\n' + *remark);
  }
  insertItem(Row(at), item);
}

void SortedListBox::Clear() {
  clear();
}

bool SortedListBox::SelectedAt(std::size_t index) const {
  return item(Row(index))->isSelected();
}

std::size_t SortedListBox::SelectedCount() const {
  return static_cast<std::size_t>(selectedItems().size());
}

std::vector<HolidayEntry> SortedListBox::Entries() const {
  std::vector<HolidayEntry> entries;
  entries.reserve(Count());
  for (std::size_t index = 0; index < Count(); ++index) entries.push_back(ItemAt(index));
  return entries;
}

}  // namespace calsheet
