/*
 * Loads Qt's Greek texts from the program's resources and installs them. If loading fails, the
 * unique_ptr deletes the translator; otherwise the application becomes its parent and owner.
 */
#include "QtTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

QTranslator *installGreekQtTexts(QCoreApplication &application)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/translations/qtbase_el.qm")))
        return nullptr;
    translator->setParent(&application);
    QCoreApplication::installTranslator(translator.get());
    return translator.release();
}
