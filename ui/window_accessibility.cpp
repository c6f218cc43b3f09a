#include "ui/window_accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <vector>

#include "calendar/holiday_entry.h"
#include "ui/background_box.h"
#include "ui/canvas_view.h"
#include "ui/caption_text.h"
#include "ui/form1.h"
#include "ui/sheet_description.h"
#include "ui/sorted_list_box.h"

namespace calsheet {
namespace {

// A plain widget reads as a filler; Form1 is the program's window. The background box lies
// under the picture and is never seen, so a reader is not told of it either.
class FormAccessible final : public QAccessibleWidget {
 public:
  explicit FormAccessible(Form1* form) : QAccessibleWidget(form, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> children = Children();
    return index >= 0 && index < children.size() ? children[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Children().indexOf(child));
  }

 private:
  QList<QAccessibleInterface*> Children() const {
    const QObject* hidden = static_cast<const Form1*>(object())->Picture2;
    QList<QAccessibleInterface*> children;
    for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
      QAccessibleInterface* child = QAccessibleWidget::child(index);
      if (child != nullptr && child->object() != hidden) children.append(child);
    }
    return children;
  }
};

QAccessibleInterface* WindowInterfaces(const QString&, QObject* object) {
  if (auto* form = dynamic_cast<Form1*>(object)) return new FormAccessible(form);
  if (auto* view = dynamic_cast<CanvasView*>(object)) {
    return new QAccessibleWidget(view, QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

void MakeAccessible(Form1& form) {
  static const bool installed = [] {
    QAccessible::installFactory(WindowInterfaces);
    return true;
  }();
  static_cast<void>(installed);

  for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
    button->setAccessibleName(SpokenCaption(button->text()));
  }
  // A nested frame would be read under its parent's title.
  for (QGroupBox* frame : form.findChildren<QGroupBox*>()) {
    frame->setAccessibleName(SpokenCaption(frame->title()));
  }
  // Each box and list is read under its label; the lists would have no name at all.
  for (QLabel* label : form.Label1) {
    label->setAccessibleName(SpokenCaption(label->text()));
    if (label->buddy() != nullptr) label->buddy()->setAccessibleName(label->accessibleName());
  }
  DescribeSheet(form, std::nullopt);
}

void DescribeSheet(Form1& form, const std::optional<std::u16string>& caption) {
  const QString name = QStringLiteral("Calendar sheet");
  if (!caption) {
    form.Picture1->setAccessibleName(name);
    form.Picture1->setAccessibleDescription({});
    return;
  }
  std::vector<HolidayEntry> entries;
  entries.reserve(form.List1->Count());
  for (std::size_t index = 0; index < form.List1->Count(); ++index) {
    entries.push_back(form.List1->ItemAt(index));
  }
  form.Picture1->setAccessibleName(name + u' ' + QString::fromStdU16String(*caption));
  form.Picture1->setAccessibleDescription(QString::fromStdU16String(
      SheetDescription(*caption, entries, form.National(), form.Check4->isChecked(),
                       form.OfficialList())));
}

}  // namespace calsheet
