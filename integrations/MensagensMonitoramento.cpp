/*
 * Builds and reads the trip-monitoring service's SOAP messages. Each record type has a constant
 * member table, and a RegistroSoap keeps one value per table entry at the same index, found by
 * name through indice, which throws std::logic_error on a wrong name or kind. Two recursive
 * writers walk that table. escreveWire produces the request body inside envelope(), and
 * escreveCopia produces the text copy that GeraXMLEspelho wraps. LeRetornoMonitoramento walks a
 * reply with QXmlStreamReader one child element at a time and fills a Retorno2 or a failure text.
 */
#include "MensagensMonitoramento.h"

#include <QObject>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <stdexcept>

namespace brexa::integrations {

namespace {

using T = TipoMembro;
using R = TipoRegistro;

// Entry order is the record's storage order and the order of elements in every message written,
// since both writers and RegistroSoap index values by table position. A list entry's third field
// is the record type its items must have.
constexpr MembroSchema kViagem[] = {
    {"Identificador", T::Texto},       {"EstimativaInicio", T::DataHora},    {"EstimativaFim", T::DataHora},
    {"IdCliente", T::Inteiro},         {"IdEmbarcador", T::Inteiro},         {"IdUnidade", T::Inteiro},
    {"CNPJUnidade", T::Texto},         {"IdCooperativa", T::Inteiro},        {"IdTransportadora", T::Inteiro},
    {"CodigoOrigem", T::Texto},        {"Origem", T::Texto},                 {"CodigoDestino", T::Texto},
    {"Destino", T::Texto},             {"TemperaturaMinima", T::Inteiro},    {"TemperaturaMaxima", T::Inteiro},
    {"Produto", T::Texto},             {"Observacoes", T::Texto},            {"Motorista", T::Texto},
    {"Placa", T::Texto},               {"FoneMotorista", T::Texto},          {"Tipo", T::Texto},
    {"Peso", T::Decimal},              {"Valor", T::Decimal},                {"Cubagem", T::Decimal},
    {"ViagemPrioritaria", T::Inteiro}, {"Entregas", T::Lista, R::Entrega},   {"NumeroOrdemCarregamento", T::Texto},
    {"QtdCaixas", T::Inteiro},         {"PossuiOrdemEspecial", T::Booleano}, {"InicioCarregamento", T::DataHora},
    {"FimCarregamento", T::DataHora},  {"InicioPreFrio", T::DataHora},
};

// Item type of Viagem's Entregas list; the same rules on order and indexing apply.
constexpr MembroSchema kEntrega[] = {
    {"Sequencia", T::Inteiro16},     {"Codigo", T::Texto},          {"Referencia", T::Texto},
    {"Latitude", T::Decimal},        {"Longitude", T::Decimal},     {"EstimativaInicio", T::DataHora},
    {"EstimativaFim", T::DataHora},  {"Peso", T::Decimal},          {"Cubagem", T::Decimal},
    {"Valor", T::Decimal},           {"Endereco", T::Texto},        {"Bairro", T::Texto},
    {"Cidade", T::Texto},            {"TipoCliente", T::Texto},     {"NotasFiscais", T::Lista, R::NotaFiscal},
    {"QtdCaixas", T::Inteiro},       {"TempoEntrega", T::Inteiro},  {"IniRecebManha", T::Texto},
    {"FimRecebManha", T::Texto},     {"IniRecebTarde", T::Texto},   {"FimRecebTarde", T::Texto},
};

// Item type of Entrega's NotasFiscais list.
constexpr MembroSchema kNotaFiscal[] = {
    {"Sequencia", T::Inteiro16},        {"Numero", T::Texto},           {"Serie", T::Inteiro},
    {"TipoOperacao", T::Texto},         {"Referencia", T::Texto},       {"EstimativaInicio", T::DataHora},
    {"EstimativaFim", T::DataHora},     {"Peso", T::Decimal},           {"PesoLiquido", T::Decimal},
    {"Cubagem", T::Decimal},            {"Valor", T::Decimal},          {"Observacoes", T::Texto},
    {"CodigoVendedor", T::Texto},       {"CodigoPromotor", T::Texto},   {"CodigoSupervisor", T::Texto},
    {"CodigoGerente", T::Texto},        {"IdVendedor", T::Texto},       {"NomeVendedor", T::Texto},
    {"FoneVendedor", T::Texto},         {"EmailVendedor", T::Texto},    {"NomeSupervisor", T::Texto},
    {"FoneSupervisor", T::Texto},       {"EmailSupervisor", T::Texto},  {"IdPromotor", T::Texto},
    {"NomePromotor", T::Texto},         {"FonePromotor", T::Texto},     {"EmailPromotor", T::Texto},
    {"IdGerente", T::Texto},            {"NomeGerente", T::Texto},      {"FoneGerente", T::Texto},
    {"EmailGerente", T::Texto},         {"Itens", T::Lista, R::Item},   {"DivisaoEmpresarial", T::Inteiro},
    {"NumeroOrdem", T::Texto},          {"QtdCaixas", T::Inteiro},      {"OrdemEspecial", T::Booleano},
    {"NumeroPedido", T::Inteiro},
};

// Item type of NotaFiscal's Itens list. Sequencia here is an 8-bit member, so defineInteiro keeps
// only its low 8 bits.
constexpr MembroSchema kItem[] = {
    {"Sequencia", T::Byte},              {"Codigo", T::Texto},            {"Descricao", T::Texto},
    {"Unidade", T::Texto},               {"Quantidade", T::Decimal},      {"ValorUnitario", T::Decimal},
    {"PesoUnitario", T::Decimal},        {"PesoTotalBruto", T::Decimal},  {"PesoTotalLiquido", T::Decimal},
    {"PesoLiquidoUnitario", T::Decimal}, {"CubagemUnitaria", T::Decimal}, {"Lote", T::Texto},
    {"ValidoAte", T::DataHora},          {"FabricadoEm", T::DataHora},    {"DiasValidade", T::Inteiro},
};

// The reply record that LeRetornoMonitoramento fills. Id is the only member a successful read
// requires.
constexpr MembroSchema kRetorno2[] = {
    {"Id", T::Inteiro},
    {"Mensagem", T::Texto},
    {"Identificador", T::Texto},
};

// Bound to the soap, xsi and xsd prefixes on the Envelope start tag by both envelope() and
// GeraXMLEspelho.
const QString kSoap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// XML 1.0 has no place for most control characters: they are left out of a text.
QString textoXml(const QString& texto) {
    // The text is scanned by UTF-16 unit, so surrogate halves (0xD800 and up) pass and pairs stay
    // whole. For example, "a", U+0001, "b" becomes "ab", while tab, LF and CR are kept.
    QString limpo;
    limpo.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u >= 0x20 || u == 0x09 || u == 0x0A || u == 0x0D) {
            if (u != 0xFFFE && u != 0xFFFF) limpo.append(c);
        }
    }
    return limpo;
}

// Formats the wall clock's own date and time fields with a literal Z and does no zone conversion.
// Only whole seconds are written, so any fraction of a second is dropped.
QString dataHoraWire(const db::WallClock& v) {
    return v.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') +
           v.time().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char('Z');
}

// The copy's form has a space instead of T and no zone mark.
QString dataHoraCopia(const db::WallClock& v) {
    return v.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
           v.time().toString(QStringLiteral("HH:mm:ss"));
}

// The wire: the service's runtime rules (optional members only when assigned, values in XML
// Schema forms).
void escreveWire(QXmlStreamWriter& w, const RegistroSoap& r) {
    // Values are fetched by index i so they line up with membros[i]. An unset text, date-time,
    // decimal or list member writes nothing. An unset integer writes 0 and an unset boolean writes
    // false.
    const auto membros = Membros(r.tipo());
    for (int i = 0; i < int(membros.size()); ++i) {
        const MembroSchema& m = membros[i];
        const QString nome = QString::fromLatin1(m.nome);
        const RegistroSoap::Valor& v = r.valor(i);
        switch (m.tipo) {
        case T::Texto:
            // defineTexto stores a null string as "", so an assigned empty text still produces an
            // empty element here.
            if (const auto* s = std::get_if<QString>(&v)) w.writeTextElement(nome, textoXml(*s));
            break;
        case T::Inteiro:
        case T::Inteiro16:
        case T::Byte: {
            const auto* n = std::get_if<qint64>(&v);
            w.writeTextElement(nome, QString::number(n ? *n : 0));
            break;
        }
        case T::Booleano: {
            const auto* b = std::get_if<bool>(&v);
            w.writeTextElement(nome, (b && *b) ? QStringLiteral("true") : QStringLiteral("false"));
            break;
        }
        case T::DataHora:
            // A date-time without value is left out, as the runtime leaves out an empty object.
            if (const auto* d = std::get_if<db::WallClock>(&v)) w.writeTextElement(nome, dataHoraWire(*d));
            break;
        case T::Decimal:
            // The wire writes toString() of the stored value, while the copy writes its
            // normalized() form.
            if (const auto* d = std::get_if<db::Decimal>(&v)) w.writeTextElement(nome, d->toString());
            break;
        case T::Lista:
            // An assigned empty list still writes its empty container element. Each item is
            // wrapped in an element named after its record type, and its members are written
            // recursively.
            if (const auto* l = std::get_if<QList<RegistroSoap>>(&v)) {
                w.writeStartElement(nome);
                for (const RegistroSoap& item : *l) {
                    w.writeStartElement(QString::fromLatin1(NomeTipo(item.tipo())));
                    escreveWire(w, item);
                    w.writeEndElement();
                }
                w.writeEndElement();
            }
            break;
        }
    }
}

// The text copy: every member, in order; no value is an empty element.
void escreveCopia(QXmlStreamWriter& w, const RegistroSoap& r) {
    // Unlike the wire, every member appears here. The switch only computes the text, and the
    // common step after it writes either the text or an empty element.
    const auto membros = Membros(r.tipo());
    for (int i = 0; i < int(membros.size()); ++i) {
        const MembroSchema& m = membros[i];
        const QString nome = QString::fromLatin1(m.nome);
        const RegistroSoap::Valor& v = r.valor(i);
        QString texto;
        switch (m.tipo) {
        case T::Texto:
            if (const auto* s = std::get_if<QString>(&v)) texto = textoXml(*s);
            break;
        case T::Inteiro:
        case T::Inteiro16:
        case T::Byte:
            texto = QString::number(std::holds_alternative<qint64>(v) ? std::get<qint64>(v) : 0);
            break;
        case T::Booleano:
            // The copy spells booleans "True"/"False", while the wire uses "true"/"false".
            texto = (std::holds_alternative<bool>(v) && std::get<bool>(v)) ? QStringLiteral("True")
                                                                           : QStringLiteral("False");
            break;
        case T::DataHora:
            if (const auto* d = std::get_if<db::WallClock>(&v)) texto = dataHoraCopia(*d);
            break;
        case T::Decimal:
            if (const auto* d = std::get_if<db::Decimal>(&v)) texto = d->normalized().toString();
            break;
        // A list element is always written, even when unset, and continue skips the shared text
        // step, which would otherwise add a second element of the same name.
        case T::Lista:
            w.writeStartElement(nome);
            if (const auto* l = std::get_if<QList<RegistroSoap>>(&v))
                for (const RegistroSoap& item : *l) {
                    w.writeStartElement(QString::fromLatin1(NomeTipo(item.tipo())));
                    escreveCopia(w, item);
                    w.writeEndElement();
                }
            w.writeEndElement();
            continue;
        }
        // An unset text, date-time or decimal and an assigned "" all become an empty element, so
        // the copy cannot tell them apart.
        if (texto.isEmpty()) w.writeEmptyElement(nome);
        else w.writeTextElement(nome, texto);
    }
}

// The envelope around an operation element; `corpo` writes the operation's children.
template <typename F>
QByteArray envelope(TServico servico, F&& corpo) {
    // The declaration goes into the buffer first, and the writer appends after it.
    QByteArray saida = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    QXmlStreamWriter w(&saida);
    // Namespaces declared before the first start element become attributes of the Envelope tag.
    w.writeNamespace(kSoap, QStringLiteral("soap"));
    w.writeNamespace(kXsi, QStringLiteral("xsi"));
    w.writeNamespace(kXsd, QStringLiteral("xsd"));
    w.writeStartElement(kSoap, QStringLiteral("Envelope"));
    w.writeStartElement(kSoap, QStringLiteral("Body"));
    // The operation element is unprefixed with a default namespace declared on it, so it and every
    // child written by corpo fall in the service's namespace.
    w.writeStartElement(NomeServico(servico));
    w.writeDefaultNamespace(QString::fromLatin1(kNamespaceMonitoramento));
    corpo(w);
    // Closes the operation, Body and Envelope, in that order.
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    return saida;
}

// The message names the record type and the member, e.g. "membro inválido de Item: Peso".
[[noreturn]] void erroMembro(TipoRegistro tipo, const char* membro) {
    throw std::logic_error(std::string("membro inválido de ") + NomeTipo(tipo) + ": " + membro);
}

} // namespace

// The element name of a list item and of the copy's record. "" is returned only for a value
// outside the enum.
const char* NomeTipo(TipoRegistro tipo) {
    switch (tipo) {
    case R::Viagem: return "Viagem";
    case R::Entrega: return "Entrega";
    case R::NotaFiscal: return "NotaFiscal";
    case R::Item: return "Item";
    case R::Retorno2: return "Retorno2";
    }
    return "";
}

// The spans view static tables, so they stay valid for the program's lifetime. An empty span is
// returned for a value outside the enum.
std::span<const MembroSchema> Membros(TipoRegistro tipo) {
    switch (tipo) {
    case R::Viagem: return kViagem;
    case R::Entrega: return kEntrega;
    case R::NotaFiscal: return kNotaFiscal;
    case R::Item: return kItem;
    case R::Retorno2: return kRetorno2;
    }
    return {};
}

// Every value starts as std::monostate, which armazenado reports as unassigned.
RegistroSoap::RegistroSoap(TipoRegistro tipo) : m_tipo(tipo), m_valores(qsizetype(Membros(tipo).size())) {}

// Linear search by name with qstrcmp. The first match decides: its kind must equal esperado, or
// esperado may be Inteiro for any of the three integer widths, so defineInteiro and inteiro serve
// Inteiro16 and Byte too. A wrong kind or an absent name throws.
int RegistroSoap::indice(const char* membro, TipoMembro esperado) const {
    const auto membros = Membros(m_tipo);
    for (int i = 0; i < int(membros.size()); ++i) {
        if (qstrcmp(membros[i].nome, membro) != 0) continue;
        const TipoMembro t = membros[i].tipo;
        const bool inteiro = [](TipoMembro x) {
            return x == T::Inteiro || x == T::Inteiro16 || x == T::Byte;
        }(t);
        if (t == esperado || (esperado == T::Inteiro && inteiro)) return i;
        erroMembro(m_tipo, membro);
    }
    erroMembro(m_tipo, membro);
}

void RegistroSoap::defineTexto(const char* membro, const QString& valor) {
    // A null string is stored as "", so the member counts as assigned and texto() returns an
    // empty, non-null string.
    m_valores[indice(membro, T::Texto)] = valor.isNull() ? QStringLiteral("") : valor;
}

// Results by width: a 16-bit member turns 40000 into -25536 and 70000 into 4464. An 8-bit member
// turns 300 into 44 and 256 into 0. Any other integer keeps 32 bits, so 2147483648 becomes
// -2147483648.
void RegistroSoap::defineInteiro(const char* membro, qint64 valor) {
    const int i = indice(membro, T::Inteiro);
    switch (Membros(m_tipo)[i].tipo) {
    case T::Inteiro16: valor = qint16(quint16(valor & 0xFFFF)); break;
    case T::Byte: valor = quint8(valor & 0xFF); break;
    default: valor = qint32(quint32(valor & 0xFFFFFFFF)); break;
    }
    m_valores[i] = valor;
}

void RegistroSoap::defineBooleano(const char* membro, bool valor) {
    m_valores[indice(membro, T::Booleano)] = valor;
}

void RegistroSoap::defineDataHora(const char* membro, const db::WallClock& valor) {
    m_valores[indice(membro, T::DataHora)] = valor;
}

void RegistroSoap::defineDecimal(const char* membro, const db::Decimal& valor) {
    m_valores[indice(membro, T::Decimal)] = valor;
}

// Every item's type is checked against the table's item type before storing, so a mismatch throws
// and leaves the member unchanged.
void RegistroSoap::defineLista(const char* membro, QList<RegistroSoap> itens) {
    const int i = indice(membro, T::Lista);
    for (const RegistroSoap& item : itens)
        if (item.tipo() != Membros(m_tipo)[i].item) erroMembro(m_tipo, membro);
    m_valores[i] = std::move(itens);
}

// Matches by name alone, whatever the kind, and throws only for a name the type lacks.
bool RegistroSoap::armazenado(const char* membro) const {
    const auto membros = Membros(m_tipo);
    for (int i = 0; i < int(membros.size()); ++i)
        if (qstrcmp(membros[i].nome, membro) == 0) return !std::holds_alternative<std::monostate>(m_valores[i]);
    erroMembro(m_tipo, membro);
}

// An unset member gives a null QString, unlike an assigned empty one.
QString RegistroSoap::texto(const char* membro) const {
    const auto* v = std::get_if<QString>(&m_valores[indice(membro, T::Texto)]);
    return v ? *v : QString();
}

// An unset member reads as 0, the same value the wire writes for it.
qint64 RegistroSoap::inteiro(const char* membro) const {
    const auto* v = std::get_if<qint64>(&m_valores[indice(membro, T::Inteiro)]);
    return v ? *v : 0;
}

bool RegistroSoap::booleano(const char* membro) const {
    const auto* v = std::get_if<bool>(&m_valores[indice(membro, T::Booleano)]);
    return v && *v;
}

db::WallClock RegistroSoap::dataHora(const char* membro) const {
    const auto* v = std::get_if<db::WallClock>(&m_valores[indice(membro, T::DataHora)]);
    return v ? *v : db::WallClock();
}

db::Decimal RegistroSoap::decimal(const char* membro) const {
    const auto* v = std::get_if<db::Decimal>(&m_valores[indice(membro, T::Decimal)]);
    return v ? *v : db::Decimal();
}

const QList<RegistroSoap>& RegistroSoap::lista(const char* membro) const {
    // A function-static empty list is returned when the member is unset, so the reference stays
    // valid. A stored list is referenced inside the record, and a later defineLista on that member
    // replaces it.
    static const QList<RegistroSoap> vazia;
    const auto* v = std::get_if<QList<RegistroSoap>>(&m_valores[indice(membro, T::Lista)]);
    return v ? *v : vazia;
}

QString NomeServico(TServico servico) {
    // Any value other than ImportarViagem yields CancelarViagem.
    return servico == TServico::ImportarViagem ? QStringLiteral("ImportarViagem") : QStringLiteral("CancelarViagem");
}

QByteArray AcaoSoap(TServico servico) {
    // The namespace text followed by "/ImportarViagem" or "/CancelarViagem", with the operation
    // name converted to Latin-1.
    return QByteArray(kNamespaceMonitoramento) + '/' + NomeServico(servico).toLatin1();
}

// Login and Senha come before the Viagem element, whose children are the trip's members in table
// order.
QByteArray EnvelopeImportarViagem(const QString& login, const QString& senha, const RegistroSoap& viagem) {
    return envelope(TServico::ImportarViagem, [&](QXmlStreamWriter& w) {
        w.writeTextElement(QStringLiteral("Login"), textoXml(login));
        w.writeTextElement(QStringLiteral("Senha"), textoXml(senha));
        w.writeStartElement(QStringLiteral("Viagem"));
        escreveWire(w, viagem);
        w.writeEndElement();
    });
}

// IdViagem is always written as a decimal number. The text parameters are filtered by textoXml and
// written even when empty.
QByteArray EnvelopeCancelarViagem(const QString& login, const QString& senha, qint32 idViagem,
                                  const QString& identificador, const QString& cnpj, const QString& anomalia) {
    return envelope(TServico::CancelarViagem, [&](QXmlStreamWriter& w) {
        w.writeTextElement(QStringLiteral("Login"), textoXml(login));
        w.writeTextElement(QStringLiteral("Senha"), textoXml(senha));
        w.writeTextElement(QStringLiteral("IdViagem"), QString::number(idViagem));
        w.writeTextElement(QStringLiteral("Identificador"), textoXml(identificador));
        w.writeTextElement(QStringLiteral("Cnpj"), textoXml(cnpj));
        w.writeTextElement(QStringLiteral("Anomalia"), textoXml(anomalia));
    });
}

// Mirrors envelope() but writes into a QString, uses the namespace given, and declares xsd before
// xsi. Body is written without a namespace.
QString GeraXMLEspelho(const RegistroSoap& registro, const QString& usuario, const QString& espacoNomes,
                       bool resposta, TServico servico) {
    QString saida = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    QXmlStreamWriter w(&saida);
    w.writeNamespace(kSoap, QStringLiteral("soap"));
    w.writeNamespace(kXsd, QStringLiteral("xsd"));
    w.writeNamespace(kXsi, QStringLiteral("xsi"));
    w.writeStartElement(kSoap, QStringLiteral("Envelope"));
    w.writeStartElement(QStringLiteral("Body"));
    const QString operacao = NomeServico(servico) + (resposta ? QStringLiteral("Response") : QString());
    w.writeStartElement(operacao);
    w.writeDefaultNamespace(espacoNomes);
    // A reply copy nests a second element named like the operation's Response around the record's
    // members. A request copy holds Login, an empty Senha, and an element named after the record
    // type.
    if (resposta) {
        w.writeStartElement(operacao);
        escreveCopia(w, registro);
        w.writeEndElement();
    } else {
        w.writeTextElement(QStringLiteral("Login"), textoXml(usuario));
        // The password is never kept in a copy.
        w.writeEmptyElement(QStringLiteral("Senha"));
        w.writeStartElement(QString::fromLatin1(NomeTipo(registro.tipo())));
        escreveCopia(w, registro);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    return saida;
}

// Checks run in this order: transport failure, empty body, XML structure, fault, HTTP status,
// response shape, Id. A fault is read before the status is checked, so a non-2xx reply carrying a
// soap:Fault reports the fault's text.
LeituraRetornoMonitoramento LeRetornoMonitoramento(const RespostaJson& resposta, TServico servico) {
    LeituraRetornoMonitoramento l;
    // Sets ok to false and the error, then returns a copy of l.
    const auto falha = [&l](const QString& texto) {
        l.ok = false;
        l.erro = texto;
        return l;
    };
    // A failed transport reports the text carried in mensagemFalha.
    if (!resposta.respondeu()) return falha(resposta.mensagemFalha);
    const bool sucessoHttp = resposta.status >= 200 && resposta.status <= 299;
    if (resposta.corpo.trimmed().isEmpty())
        return falha(QObject::tr("O serviço de monitoramento respondeu HTTP %1 sem conteúdo.").arg(resposta.status));

    QXmlStreamReader x(resposta.corpo);
    const auto erroXml = [&]() {
        return falha(QObject::tr("A resposta do serviço de monitoramento não é um XML válido (linha %1, coluna %2): %3")
                         .arg(x.lineNumber())
                         .arg(x.columnNumber())
                         .arg(x.errorString()));
    };
    const auto recusa = [&](const QString& texto) {
        return falha(QObject::tr("Resposta inesperada do serviço de monitoramento (linha %1, coluna %2): %3")
                         .arg(x.lineNumber())
                         .arg(x.columnNumber())
                         .arg(texto));
    };
    // The next start element at this level, or false at its end.
    const auto proximoFilho = [&x]() {
        while (!x.atEnd()) {
            const auto t = x.readNext();
            if (t == QXmlStreamReader::StartElement) return true;
            if (t == QXmlStreamReader::EndElement) return false;
        }
        return false;
    };
    if (!proximoFilho()) return x.hasError() ? erroXml() : recusa(QObject::tr("nenhum elemento."));
    // name() is the local name, so only "Envelope" is compared, whatever its prefix or namespace.
    if (x.name() != u"Envelope") return recusa(QObject::tr("o elemento raiz não é um envelope SOAP."));
    bool corpo = false;
    // Siblings before Body, such as a Header, are skipped whole.
    while (proximoFilho()) {
        if (x.name() == u"Body") {
            corpo = true;
            break;
        }
        x.skipCurrentElement();
    }
    if (x.hasError()) return erroXml();
    if (!corpo) return recusa(QObject::tr("o envelope não tem corpo."));
    // The first element inside Body decides whether the reply is a fault or the operation's
    // response.
    if (!proximoFilho()) return x.hasError() ? erroXml() : recusa(QObject::tr("o corpo do envelope está vazio."));

    // faultstring is SOAP 1.1's element and Reason is SOAP 1.2's. Child text is included so that
    // Reason's Text child counts. When several appear the last one wins, and the text is cut at
    // 2000 characters.
    if (x.name() == u"Fault") {
        QString texto;
        while (proximoFilho()) {
            if (x.name() == u"faultstring" || x.name() == u"Reason") {
                texto = x.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            } else
                x.skipCurrentElement();
        }
        if (x.hasError()) return erroXml();
        return falha(QObject::tr("O serviço de monitoramento recusou a chamada: %1")
                         .arg(texto.isEmpty() ? QObject::tr("falha sem descrição") : texto.left(2000)));
    }
    // A non-2xx status without a fault fails here even when the body would otherwise read well.
    if (!sucessoHttp)
        return falha(QObject::tr("O serviço de monitoramento respondeu HTTP %1.").arg(resposta.status));
    const QString operacao = NomeServico(servico);
    // The element names quoted in these refusals are cut at 100 characters.
    if (x.name() != QString(operacao + QStringLiteral("Response")))
        return recusa(QObject::tr("esperava %1Response e veio %2.").arg(operacao, x.name().toString().left(100)));
    if (!proximoFilho())
        return x.hasError() ? erroXml() : recusa(QObject::tr("%1Response sem resultado.").arg(operacao));
    if (x.name() != QString(operacao + QStringLiteral("Result")))
        return recusa(QObject::tr("esperava %1Result e veio %2.").arg(operacao, x.name().toString().left(100)));
    bool temId = false;
    // Unknown children of Result are skipped. A repeated Id, Mensagem or Identificador keeps its
    // last value.
    while (proximoFilho()) {
        const QString nome = x.name().toString();
        if (nome == u"Id") {
            const QString texto = x.readElementText().trimmed();
            if (x.hasError()) return erroXml();
            bool ok = false;
            // toInt refuses "1.0", "abc" and values outside 32 bits. For example, " 42 " trims to
            // "42" and reads as 42.
            const int id = texto.toInt(&ok);
            if (!ok) return recusa(QObject::tr("o Id \"%1\" não é um número inteiro.").arg(texto.left(40)));
            l.retorno.defineInteiro("Id", id);
            temId = true;
        } else if (nome == u"Mensagem" || nome == u"Identificador") {
            // Mensagem and Identificador keep their text untrimmed.
            const QString texto = x.readElementText();
            if (x.hasError()) return erroXml();
            l.retorno.defineTexto(nome == u"Mensagem" ? "Mensagem" : "Identificador", texto);
        } else
            x.skipCurrentElement();
    }
    if (x.hasError()) return erroXml();
    // The rest of the document must still be well formed.
    while (!x.atEnd()) x.readNext();
    if (x.hasError()) return erroXml();
    if (!temId) return recusa(QObject::tr("a resposta não tem Id."));
    // On success erro stays empty and retorno holds the Id read.
    l.ok = true;
    return l;
}

} // namespace brexa::integrations
