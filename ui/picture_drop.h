#pragma once

namespace calsheet {

class Form1;

// Lets the window take a dropped picture as its background, exactly as "GP &Paste" takes a
// pasted one: an image file in any format that the paste reads, or image data. Anything else
// is refused, so that the drag shows the no-drop cursor. The text boxes keep taking dropped
// text; a picture dropped on them goes to the window too.
void AcceptPictureDrops(Form1& window);

}  // namespace calsheet
