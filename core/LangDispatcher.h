#pragma once
// The module's language dispatcher: three languages in this order, 1 Portuguese (the texts of
// the source), 2 Spanish, 3 English. Switching installs the matching Qt translator and tells
// the forms bound to it. Each area keeps its texts in its own file pair under translations/
// (`<name>_es.ts`, `<name>_en.ts`); every file of the chosen language is installed.
#include <QObject>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

namespace brexa::core {

class TLangDispatcher : public QObject {
    Q_OBJECT
public:
    explicit TLangDispatcher(QObject* parent = nullptr);
    ~TLangDispatcher() override;

    static QStringList languageNames() { return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
                                                 QStringLiteral("English")}; }
    int activeLanguage() const { return m_active; }
    // 1, 2 or 3; any other number falls back to 1 (Portuguese).
    void setActiveLanguage(int language);

signals:
    void languageChanged(int language);

private:
    int m_active = 1;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace brexa::core
