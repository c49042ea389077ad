// Qt's own texts (file, print and page set-up dialogs, progress boxes, standard buttons, the
// context menus of text boxes and spin boxes) in Greek. Debian has no Greek translation of Qt,
// so the program carries its own, compiled into its resources.
#pragma once

class QCoreApplication;
class QTranslator;

// Installs the Greek translation of Qt's texts on the application, which owns it afterwards.
// Returns the translator, or nullptr when it could not be loaded (the texts then stay English).
QTranslator *installGreekQtTexts(QCoreApplication &application);
