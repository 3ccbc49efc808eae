#include "LangDispatcher.h"

#include <QCoreApplication>

namespace brexa::core {

TLangDispatcher::TLangDispatcher(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
}

TLangDispatcher::~TLangDispatcher() {
    if (m_translator && QCoreApplication::instance()) QCoreApplication::removeTranslator(m_translator.get());
}

void TLangDispatcher::setActiveLanguage(int language) {
    if (language < 1 || language > 3) language = 1;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    static const char* const files[] = {nullptr, ":/i18n/notasentrada_es.qm", ":/i18n/notasentrada_en.qm"};
    if (const char* file = files[language - 1]) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(QString::fromLatin1(file)) && QCoreApplication::installTranslator(t.get()))
            m_translator = std::move(t);
    }
    m_active = language;
    emit languageChanged(language);
}

} // namespace brexa::core
