#pragma once
// Answers of the e-document manager: the errors of the road to it, the field reader of its
// delimiter-separated text, the exception answers in the variant each caller tests, and the
// parsed answer of one document.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace brexa::edocs {

// A failure on the way to the manager or in its answer. The text is the clerk's message (never
// the service's password nor the cookie line).
class ErroManagerEdoc : public std::runtime_error {
public:
    enum class Tipo {
        Configuracao,    // settings missing or unusable: nothing was sent
        Comunicacao,     // connection refused or dropped, HTTP error status, certificate refused
        TempoEsgotado,   // no full answer within the time limit
        Excecao,         // the manager answered with an exception
        RespostaInvalida // the answer cannot be read (too long, not UTF-8, fields missing)
    };
    ErroManagerEdoc(Tipo tipo, const QString& mensagem);
    Tipo tipo() const { return m_tipo; }
    const QString& mensagem() const { return m_mensagem; }

private:
    Tipo m_tipo;
    QString m_mensagem;
};

// Reads the fields of an answer from left to right: each field is the text before the next
// delimiter (which may be several characters long); when no delimiter is left, the field is the
// whole rest. So a last field that holds the delimiter itself (an XML) comes back whole when the
// caller reads it with resto().
class LeitorRetorno {
public:
    LeitorRetorno(QString texto, QString delimitador);
    // The next field, removed with its delimiter; the rest (and then "") when there is none.
    QString proximo();
    // Skips n fields.
    void pula(int n);
    // What has not been read yet.
    const QString& resto() const { return m_resto; }
    // True once nothing is left.
    bool fim() const { return m_resto.isEmpty(); }

private:
    QString m_resto;
    QString m_delimitador;
};

// The answer cut into at most `maximo` fields (all when maximo < 1); the last one keeps the rest,
// delimiters included. An empty delimiter gives the whole text as one field.
QStringList DivideRetorno(const QString& texto, const QString& delimitador, int maximo = 0);

// The answer's bytes as text: UTF-8 (or the Latin-1 the answer declares); invalid UTF-8 is
// refused with a RespostaInvalida error naming the byte where it fails.
QString DecodificaRetorno(const QByteArray& corpo, const QByteArray& tipoConteudo = {});

// --- Exception answers: each caller keeps its own test -----------------------------------------

// Document manager: "EXCEPTION" in any letter case. The answer's first field is dropped, the
// second is the exception's class name; raises "<class> <rest>" (empty parts when a delimiter
// is missing).
void validaException(const QString& retorno, const QString& delimitador);
// Document manager, where an exception is only recorded: true when "EXCEPTION" occurs in any
// letter case.
bool validaExceptionSemRetornarExcecao(const QString& retorno);
// Correction letters: "EXCEPTION" in these exact capitals; the first two fields are dropped and
// the rest is raised. (The answer is already read as UTF-8, which is what the letters' own
// decoding of it achieved.)
void validaExceptionCCe(const QString& retorno, const QString& delimitador);
// Coupon (SAT) road: "EXCEPTION" in any letter case; the first two fields are dropped and
// " " + the rest is raised.
void ValidaExcecaoSAT(const QString& retorno, const QString& delimitador);

// One document's parsed answer.
struct TRetornoManager {
    double id_documento = 0;
    QString protocolo;
    QString chaveAcesso;
    QString digitoChaveAcesso;
    QString formaEmissao;
    QString modeloDocumento;
    QString codigoRetorno;
    QString descricaoRetorno;
    QString situacao;
    QString descricaoSituacao;
    QString eMailEnviado;
    QString destinatariosEmail;
    QString descricaoFormaEmissao;
    QString dataCancelamento;
    QString dataAutorizacao;
    QString numero_documento;
    QString serie_documento;
    QString protocoloCancelamento;
    QString xmlDestinatario;
    QString dataEncerramento;
    QString protocoloEncerramento;
    QString retorno_completo;
    bool EPEC = false;

    // Sets the key and the parts read from it: the last character, the 35th (emission type)
    // and characters 21-22 (document model); parts beyond a short key stay empty.
    void defineChaveAcesso(const QString& chave);
};

} // namespace brexa::edocs
