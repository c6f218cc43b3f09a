// The drawing, stepping and clipboard buttons of the upper part of the window.

#include <QGuiApplication>
#include <QPushButton>

#include "calendar/month_texts.h"
#include "image/background_from_image.h"
#include "render/sheet_canvas.h"
#include "ui/background_box.h"
#include "ui/clipboard_exchange.h"
#include "ui/form1.h"
#include "ui/text_box.h"
#include "ui/window_accessibility.h"

namespace calsheet {

// "&Exec"
void Form1::Command4_Click() {
  Command4->setEnabled(false);
  ResetCanvas(canvas_, Picture2->Picture());
  DrawFromControls();
  Command4->setEnabled(true);
}

// "Exec&&&Inc": draws the month in the boxes, then steps the boxes on to the next month.
void Form1::Command7_Click() {
  Command7->setEnabled(false);
  ResetCanvas(canvas_, Picture2->Picture());
  DrawFromControls();

  const MonthTexts next = StepMonthTexts({Text1->Text(), Text2->Text()});
  Text1->SetText(next.year);
  Text2->SetText(next.month);

  Command7->setEnabled(true);
  // So that the next Enter presses it again.
  Command7->setFocus(Qt::OtherFocusReason);
}

// "&Quit": as the close box, so that the window closes at once whatever the program does next.
void Form1::Command2_Click() {
  close();
}

// "GP &Copy": the canvas itself, not a grab of the screen, so the copy is exactly 101 x 96.
void Form1::Command1_Click() {
  PutSheet(*QGuiApplication::clipboard(), canvas_);
}

// "GP &Paste": the pasted picture becomes the background and is shown bare until the next drawing.
void Form1::Command3_Click() {
  const auto picture =
      TakePicture(*QGuiApplication::clipboard(), QSize(SheetCanvas::Width, SheetCanvas::Height));
  if (picture) TakeBackground(*picture);
}

void Form1::TakeBackground(const QImage& picture) {
  Picture2->SetPicture(BackgroundFromImage(picture, canvas_.BackgroundColour()));
  ResetCanvas(canvas_, Picture2->Picture());
  DescribeSheet(*this, std::nullopt);
  ShowCanvas();
}

}  // namespace calsheet
