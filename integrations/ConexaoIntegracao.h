#pragma once
// The integration hub's connection module: a private session with the clerk's own login, role
// and company; one JSON request to a configured API and resource; the reading of the reply; and
// the integration log, which lives on the private session so the caller's rollback keeps it.
#include "ClienteHttpJson.h"
#include "JsonOrdenado.h"

#include "db/database.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <stdexcept>

namespace brexa::integrations {

// A failure of an integration call; its text is the clerk's.
class ErroIntegracao : public std::runtime_error {
public:
    explicit ErroIntegracao(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// {"errorCode":"404","status":"Erro","message":mensagem}, keys in that order.
QString ErroLocal(const QString& mensagem);

// The outcome class of a status: the log's situation, the resource's short outcome, pending.
struct ClasseResultado {
    QString situacao;
    QString ultimaMensagem;
    bool pendente = true;
};
ClasseResultado ClassificaStatus(int status);

// The request method and the log's operation word of an operation text's first letter. The hub
// and the checkout differ only in what "G" sends.
struct OperacaoIntegracao {
    QByteArray metodo;
    QString palavra;
};
OperacaoIntegracao OperacaoDaLetra(const QString& operacao);
// "delete" for "D", "insert" for "I", "update" for any other first letter.
QString RetornaOperacao(const QString& operacao);
// {"documento", "operacao", "id_integracao" (a number of the given digits)}; an id that is not a
// whole number is refused.
ValorJson RetornaHeadJson(const QString& documento, const QString& operacao, const QString& idIntegracao);

// One row the log step writes for a call.
struct LinhaLogIntegracao {
    int status = 0;
    QString retorno;  // json_retorno
    QString mensagem; // mensagem_retorno
};

// How the hub's reply is read (the log rows it makes, the result, and whether the call fails).
struct LeituraRespostaHub {
    QString resultado;
    bool falhou = false;
    QString mensagemFalha;
    QList<LinhaLogIntegracao> registros;
};
// `jsonRetorno` "N" asks for the interpretation; anything else returns the reply as it came.
LeituraRespostaHub LeRespostaHub(const RespostaJson& resposta, const QString& jsonRetorno);

// The log step after the resource is known: supersedes the earlier pending rows of the resource,
// operation word and key, inserts the new row and, when nothing was superseded, moves the
// resource's pointer; all in one unit of work on the private session.
struct RegistroLogIntegracao {
    QVariant idRecurso;
    qint64 idLog = 0;
    QString identificador; // the operation word
    QString chave;
    QString envio;
    LinhaLogIntegracao linha;
};
void EscreveLogIntegracao(db::Database& privada, const RegistroLogIntegracao& registro);
// The local date and time as the log keeps it ("dd/MM/yyyy HH:mm:ss").
QString MomentoLog();

class TConexao {
public:
    // Opens the private session from the host session's parameters.
    TConexao();
    ~TConexao();

    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const ValorJson& AJson, int& AStatusCode,
                        const QString& AMetodoLog, const QString& AJsonRetorno);
    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    QString RecursoPorServico(const QString& ANomeApi, const QString& AServico);

    db::Database& Conexao() { return *m_conexao; }
    ClienteHttpJson& idHTTP() { return m_http; }

private:
    void GravaLogIntegracao(const QString& servico, const QString& metodoLog, const QString& apiNome,
                            const QString& envio, const QString& chave, const LinhaLogIntegracao& linha);

    std::unique_ptr<db::Database> m_conexao;
    ClienteHttpJson m_http;
};

} // namespace brexa::integrations
