#pragma once
// Qt's own dialogs (font, colour, file) and standard buttons in Japanese, like the rest of
// her windows, whatever the session's language.

namespace tocotte {

// After the application object exists. False when Qt's Japanese translations are not
// installed (the dialogs then stay in Qt's default language).
bool LoadQtJapanese();

}  // namespace tocotte
