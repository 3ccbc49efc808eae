#pragma once
// A refusal or failure of the document manager's roads, with the clerk's text.
#include <QString>

#include <exception>
#include <stdexcept>

namespace brexa::edocs {

class ErroEdoc : public std::runtime_error {
public:
    explicit ErroEdoc(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// The text of any error as the log shows it (the module's errors by their clerk's text, others
// by what() read as UTF-8).
QString TextoErro(const std::exception& e);

} // namespace brexa::edocs
