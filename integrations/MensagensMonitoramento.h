#pragma once
// The trip-monitoring service's messages: the records a trip travels in (Viagem, Entrega,
// NotaFiscal, Item) and the reply (Retorno2), described once by a member table that both writers
// follow: the SOAP 1.1 document/literal request the service reads, and the text copy of a request
// or reply the manifest keeps. The reply reader turns whatever came back into a Retorno2 or a
// failure text. Pure code: no session, no network.
#include "ClienteHttpJson.h"

#include "db/decimal.h"
#include "db/wallclock.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <span>
#include <variant>

namespace brexa::integrations {

// The service's namespace, which is also its default address (the service path is fixed).
inline constexpr const char* kNamespaceMonitoramento = "http://sivirafull.invalid/sivirafull/Service.asmx";

enum class TipoMembro { Texto, Inteiro, Inteiro16, Byte, Booleano, DataHora, Decimal, Lista };
enum class TipoRegistro { Viagem, Entrega, NotaFiscal, Item, Retorno2 };

struct MembroSchema {
    const char* nome;
    TipoMembro tipo;
    TipoRegistro item = TipoRegistro::Viagem; // the item type of a list
    // Text and list members carry an "assigned" flag and go into a message only when set;
    // the others always go (an unassigned integer as 0, a boolean as false).
    bool opcional() const { return tipo == TipoMembro::Texto || tipo == TipoMembro::Lista; }
};

const char* NomeTipo(TipoRegistro tipo);
std::span<const MembroSchema> Membros(TipoRegistro tipo);

// One record of the service's messages, its members in the table's order.
class RegistroSoap {
public:
    using Valor = std::variant<std::monostate, QString, qint64, bool, db::WallClock, db::Decimal, QList<RegistroSoap>>;

    explicit RegistroSoap(TipoRegistro tipo);
    TipoRegistro tipo() const { return m_tipo; }

    // The setters raise std::logic_error for a member the type does not have or of another kind:
    // a mistake of the builder, never of the data.
    void defineTexto(const char* membro, const QString& valor);
    // Integers keep what their width holds: a 16-bit member wraps, an 8-bit one keeps its low
    // 8 bits (line numbers continue from 0 after 255).
    void defineInteiro(const char* membro, qint64 valor);
    void defineBooleano(const char* membro, bool valor);
    void defineDataHora(const char* membro, const db::WallClock& valor);
    void defineDecimal(const char* membro, const db::Decimal& valor);
    void defineLista(const char* membro, QList<RegistroSoap> itens);

    // Whether a member holds a value (an optional one: was assigned).
    bool armazenado(const char* membro) const;
    QString texto(const char* membro) const;
    qint64 inteiro(const char* membro) const;
    bool booleano(const char* membro) const;
    db::WallClock dataHora(const char* membro) const;
    db::Decimal decimal(const char* membro) const;
    const QList<RegistroSoap>& lista(const char* membro) const;

    const Valor& valor(int indice) const { return m_valores.at(indice); }

private:
    int indice(const char* membro, TipoMembro esperado) const;
    TipoRegistro m_tipo;
    QList<Valor> m_valores;
};

// The operation a text copy or a request belongs to.
enum class TServico { ImportarViagem, CancelarViagem };
QString NomeServico(TServico servico);

// The SOAP action of an operation: the namespace, "/", the operation.
QByteArray AcaoSoap(TServico servico);
// The request's envelope (UTF-8), as the service reads it: date-times as the database's wall
// clock marked UTC, decimals with every digit they hold, unassigned optional members left out.
QByteArray EnvelopeImportarViagem(const QString& login, const QString& senha, const RegistroSoap& viagem);
QByteArray EnvelopeCancelarViagem(const QString& login, const QString& senha, qint32 idViagem,
                                  const QString& identificador, const QString& cnpj, const QString& anomalia);

// The text copy of a request (`usuario` as Login, Senha always empty) or of a reply, in the
// namespace given (the configured service address).
QString GeraXMLEspelho(const RegistroSoap& registro, const QString& usuario, const QString& espacoNomes,
                       bool resposta, TServico servico);

// How a reply of either operation was read.
struct LeituraRetornoMonitoramento {
    bool ok = false;
    QString erro; // the clear text of a failure (a fault's text, the line and column refused)
    RegistroSoap retorno{TipoRegistro::Retorno2};
    qint32 id() const { return qint32(retorno.inteiro("Id")); }
};
// A reply is read when it is a SOAP envelope whose body holds the operation's response with an
// integer Id; a soap:Fault, an HTTP status outside 2xx without a fault, a body that is not XML,
// a missing or non-integer Id, or a failure of the road are failures.
LeituraRetornoMonitoramento LeRetornoMonitoramento(const RespostaJson& resposta, TServico servico);

} // namespace brexa::integrations
