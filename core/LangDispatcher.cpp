#include "LangDispatcher.h"

#include <QCoreApplication>
#include <QDir>

namespace brexa::core {

TLangDispatcher::TLangDispatcher(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
}

TLangDispatcher::~TLangDispatcher() {
    if (QCoreApplication::instance())
        for (auto& t : m_translators) QCoreApplication::removeTranslator(t.get());
}

void TLangDispatcher::setActiveLanguage(int language) {
    if (language < 1 || language > 3) language = 1;
    for (auto& t : m_translators) QCoreApplication::removeTranslator(t.get());
    m_translators.clear();
    static const char* const suffixes[] = {nullptr, "*_es.qm", "*_en.qm"};
    if (const char* suffix = suffixes[language - 1]) {
        const QDir folder(QStringLiteral(":/i18n"));
        for (const QString& file : folder.entryList({QString::fromLatin1(suffix)}, QDir::Files, QDir::Name)) {
            auto t = std::make_unique<QTranslator>();
            if (t->load(folder.filePath(file)) && QCoreApplication::installTranslator(t.get()))
                m_translators.push_back(std::move(t));
        }
    }
    m_active = language;
    emit languageChanged(language);
}

} // namespace brexa::core
