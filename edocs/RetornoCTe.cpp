/*
 * Pure rules for the CTe road over text and small records, throwing ErroEdoc where an answer
 * cannot be read. The status answer is cut apart by ordered markers into environment, mode, SCAN
 * and SEFAZ sections, and mode indexes map to emission codes and labels. The manager's situation
 * letters become actions and coloured log lines. Send checks validate vehicle and ICMS fields and
 * decide button states. For cargo insurance, a Latin-1 SOAP envelope is built; the answer is read
 * into a small upper-cased element tree and then into TXMLAverbacao, which later plans decide what
 * to log and record. Freight-letter reprint decisions and prompt text come last.
 */
#include "RetornoCTe.h"

#include "ErroEdoc.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace brexa::edocs {

namespace {

QString trCTe(const char* texto) {
    // The context matches the one given to every QT_TRANSLATE_NOOP here, so the marked strings are
    // found at run time.
    return QCoreApplication::translate("brexa::edocs::RetornoCTe", texto);
}

// A status section's text: separators as blanks, trimmed.
QString limpaCTe(QString texto) {
    texto.replace(QLatin1Char('|'), QLatin1Char(' '));
    texto.replace(QLatin1Char(';'), QLatin1Char(' '));
    return texto.trimmed();
}

// The text after `marcador` (and `pula` more characters); the answer is refused without it.
QString depoisDeCTe(const QString& texto, const QString& marcador, int pula = 0) {
    const qsizetype p = texto.indexOf(marcador);
    if (p < 0)
        throw ErroEdoc(trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                               "Resposta de status do CTe sem o campo %1"))
                           .arg(marcador));
    // pula skips that many characters past the marker before the rest is returned.
    return texto.mid(p + marcador.size() + pula);
}

QString antesDeCTe(const QString& texto, const QString& marcador) {
    const qsizetype p = texto.indexOf(marcador);
    // Without the marker the whole text comes back, so a missing end marker keeps everything after
    // the start.
    return p < 0 ? texto : texto.left(p);
}

// Two-letter codes packed end to end; UFValida accepts a match only at an even offset.
const QString kUFs = QStringLiteral("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO");

} // namespace

// --- Status and modes ------------------------------------------------------------------------

StatusCTe ExibeStatusCTe(const QString& retorno) {
    // Each depoisDeCTe narrows t, so every later marker is searched for only after the earlier
    // ones; a missing AMBIENTE=, MODOATUAL=, SCAN= or NORMAL= throws.
    StatusCTe s;
    QString t = depoisDeCTe(retorno, QStringLiteral("AMBIENTE="));
    s.ambiente = limpaCTe(antesDeCTe(t, QStringLiteral("MODOATUAL")));
    t = depoisDeCTe(t, QStringLiteral("MODOATUAL="));
    // The mode's length is picked from its first ten characters: "Normal|..." gives 6 and the mode
    // "Normal"; an unrecognised start gives 0, an empty mode and indiceModo -1.
    const QString inicio = t.left(10).toUpper();
    int tamanho = 0;
    if (inicio.contains(QLatin1String("NORMAL")))
        tamanho = 6;
    else if (inicio.contains(QLatin1String("FSDA")))
        tamanho = 4;
    else if (inicio.contains(QLatin1String("SVCRS")) || inicio.contains(QLatin1String("SVCSP")))
        tamanho = 5;
    s.modo = t.left(tamanho).trimmed();
    // "Normal" is matched as the service writes it.
    const QStringList textos{QStringLiteral("Normal"), QStringLiteral("FSDA"), QStringLiteral("SVCRS"),
                             QStringLiteral("SVCSP")};
    // -1 when the mode is not one of these four exact spellings; "NORMAL" in capitals would also
    // give -1.
    s.indiceModo = int(textos.indexOf(s.modo));
    t = depoisDeCTe(t, QStringLiteral("SCAN="), 4);
    s.scan = limpaCTe(antesDeCTe(t, QStringLiteral("NORMAL=")));
    t = depoisDeCTe(t, QStringLiteral("NORMAL="), 4);
    // The SEFAZ section runs up to "[Estatística]", or to the end when that marker is absent.
    s.sefaz = limpaCTe(antesDeCTe(t, QStringLiteral("[Estatística]")));
    return s;
}

QStringList ModosCTe() {
    // Display labels, in the same index order as the codes in FormaEmissaoCTe and the service
    // spellings in ExibeStatusCTe, which drop the hyphens.
    return {QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-RS"), QStringLiteral("SVC-SP")};
}

TFormaEmissao FormaEmissaoCTe(int indice) {
    static const int codigos[] = {1, 5, 7, 8};
    TFormaEmissao f;
    // An out-of-range index falls back to 0. Index 2, for example, gives code 7 and "SVC-RS".
    if (indice < 0 || indice > 3) indice = 0;
    f.codigo = codigos[indice];
    f.descricao = ModosCTe().at(indice);
    return f;
}

QString ModoServicoCTe(const QString& descricao) {
    // Copied before remove, which changes the string in place; "SVC-RS" becomes "SVCRS".
    return QString(descricao).remove(QLatin1Char('-')).trimmed();
}

ModoConfiguradoCTe retornaModoCTe(const QString& retorno) {
    const QString maiusculo = retorno.toUpper();
    // Only an FSDA operating mode counts as contingency; anything else is "NORMAL" with an empty
    // environment text.
    if (!maiusculo.contains(QLatin1String("MODOOPERACAO=FSDA"))) return {QStringLiteral("NORMAL"), QString()};
    const qsizetype p = maiusculo.indexOf(QLatin1String("AMBIENTE="));
    // The character right after "AMBIENTE=", nine characters on: "2" gives Homologação, anything
    // else, or no character at all, gives Produção.
    const QChar digito = p < 0 ? QChar() : (p + 9 < maiusculo.size() ? maiusculo.at(p + 9) : QChar());
    return {QStringLiteral("CONTINGENCIA"),
            digito == QLatin1Char('2') ? trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", "Homologação"))
                                       : trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", "Produção"))};
}

// --- Answers -----------------------------------------------------------------------------------

AcaoRetornoCTe PlanoRetornoCTe(const TRetornoManager& r, bool resolvendo) {
    if (r.situacao == QLatin1String("A")) return AcaoRetornoCTe::Autoriza;
    if (r.situacao == QLatin1String("G")) return AcaoRetornoCTe::Denega;
    if (r.situacao == QLatin1String("C")) return AcaoRetornoCTe::Cancela;
    if (r.situacao == QLatin1String("P")) return AcaoRetornoCTe::Processamento;
    // "D" acts only while resolving; any other letter, the empty one included, gives Nenhuma.
    if (r.situacao == QLatin1String("D") && resolvendo) return AcaoRetornoCTe::DescartaDigitacao;
    return AcaoRetornoCTe::Nenhuma;
}

LinhaLog ExibeRetornoCTe(const TRetornoManager& r) {
    const QString inicio = QStringLiteral("CTe: ") + r.numero_documento + QStringLiteral(" : Resultado: ");
    // A cancellation, or a "P" sent in FS-DA contingency, shows only the description in green,
    // without the code.
    if (r.situacao == QLatin1String("C") ||
        (r.situacao == QLatin1String("P") && r.descricaoFormaEmissao == QLatin1String("FS-DA")))
        return {inicio + r.descricaoRetorno, CorLog::Verde};
    CorLog cor = CorLog::Preto;
    if (r.situacao == QLatin1String("P") || r.situacao == QLatin1String("D") || r.situacao == QLatin1String("G"))
        cor = CorLog::Vermelho;
    else if (r.situacao == QLatin1String("A"))
        cor = CorLog::Verde;
    // Otherwise P, D and G are red, A is green, and any other letter is black; the trimmed code is
    // followed by two blanks.
    return {inicio + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno, cor};
}

bool ResolveCTePermitido(int codigoModo) {
    // Only code 1, the Normal mode in FormaEmissaoCTe, allows resolving.
    return codigoModo == 1;
}

bool ResolveCTeEnviaParaResolver(const QString& situacao) {
    static const QStringList situacoes{QStringLiteral("P"), QString(), QStringLiteral("REGISTRADA"),
                                       QStringLiteral("ENVIADA"), QStringLiteral("REJEITADA")};
    // An empty situation or one of the listed words goes to resolving; the comparison is
    // case-sensitive, so "Rejeitada" does not.
    return situacao.isEmpty() || situacoes.contains(situacao);
}

bool ResolveCTeDescartaAposFalha(const QString& mensagem) {
    // The typing is discarded after a failure unless the message names the handle-not-found
    // exception.
    return !mensagem.contains(QLatin1String("EspdManCTeHandleNotFoundException"));
}

QString DescricaoCTeResolvido(const QString& descricaoRetorno) {
    if (!descricaoRetorno.isEmpty()) return descricaoRetorno;
    return trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                   "CTe Resolvido, faça as correções e transmita novamente"));
}

RetornoCancelamentoCTe LeRetornoCancelamentoCTe(const QString& retorno, const QString& delimitador,
                                                const QString& documento) {
    const QStringList campos = DivideRetorno(retorno, delimitador, 3);
    // At least three fields are needed and the second must not be blank; only the second is
    // trimmed in the result.
    if (campos.size() < 3 || campos.at(1).trimmed().isEmpty())
        throw ErroEdoc(trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                               "%1: resposta de cancelamento incompleta do Manager eDoc."))
                           .arg(documento));
    return {campos.at(0), campos.at(1).trimmed(), campos.at(2)};
}

bool CancelamentoCTeAceito(const QString& codigo) {
    const QString c = codigo.trimmed();
    // Only 101 or 135, after trimming, counts as accepted.
    return c == QLatin1String("101") || c == QLatin1String("135");
}

std::optional<LinhaLog> VerificaSefazParalisado(const QString& retorno) {
    // "PARALISADO" is matched without regard to case. "108" is tested before "109", each anywhere
    // in the text, so 108 wins when both appear; a halt with neither gives nothing.
    if (!retorno.toUpper().contains(QLatin1String("PARALISADO"))) return std::nullopt;
    if (retorno.contains(QLatin1String("108")))
        return LinhaLog{trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                                "SEFAZ: Serviço paralizado Momentaneamente")),
                        CorLog::Vermelho};
    if (retorno.contains(QLatin1String("109")))
        return LinhaLog{trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", "SEFAZ: Serviço paralizado sem Previsão")),
                        CorLog::Vermelho};
    return std::nullopt;
}

bool ChaveCTeValida(const QString& chave) {
    if (chave.size() != 44) return false;
    // Exactly 44 characters, each an ASCII digit; digits from other scripts fail.
    return std::all_of(chave.cbegin(), chave.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// --- Checks before a send ----------------------------------------------------------------------

bool UFValida(const QString& uf) {
    // An empty code is accepted. "SP" is found at offset 0 and passes, while "PM" is found only
    // across two codes, at offset 1, and fails.
    if (uf.isEmpty()) return true;
    // Only a whole code: a single letter or a longer text is found inside the list as well.
    if (uf.size() != 2) return false;
    const qsizetype p = kUFs.indexOf(uf.toUpper());
    return p >= 0 && p % 2 == 0;
}

ResultadoTagsCTe ValidaTagsCTe(const QString& doc, const QList<VeiculoTagsCTe>& veiculos, const ICMSTagsCTe& icms) {
    ResultadoTagsCTe r;
    // The first error adds a red blank line before its own and sets valido false; each error line
    // starts with the tag prefix and the document.
    auto erro = [&](const QString& texto) {
        if (r.valido) r.linhas << LinhaLog{QString(), CorLog::Vermelho};
        r.valido = false;
        r.linhas << LinhaLog{trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", "ERRO TAG CTe ")) + doc + texto,
                             CorLog::Vermelho};
    };
    // A missing vehicle is logged in black and leaves valido unchanged.
    if (veiculos.isEmpty())
        r.linhas << LinhaLog{trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", "ERRO CTE: ")) + doc +
                                 trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                                         ". É necessário informar um veículo.")),
                             CorLog::Preto};
    for (const VeiculoTagsCTe& v : veiculos) {
        // Each vehicle is checked on its own, so one vehicle can add up to three errors, each
        // naming its plate.
        if (v.capKG.size() > 6)
            erro(trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                         ".O campo Capacidade (KG) do Veículo %1 ultrapassou 6 caracteres."))
                     .arg(v.placa));
        if (!UFValida(v.ufPlaca))
            erro(trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", ".O campo UF Placa do Veículo %1 está incorreto."))
                     .arg(v.placa));
        if (!UFValida(v.ufProprietario))
            erro(trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                         ".O campo UF do Proprietário do Veículo %1 está incorreto."))
                     .arg(v.placa));
    }
    const QString base =
        trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", ".O campo Base de Cálculo ICMS deverá ser preenchido."));
    const QString aliquota =
        trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", ".O campo Alíquota ICMS deverá ser preenchido."));
    const QString valor =
        trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", ".O campo Valor Imposto ICMS deverá ser preenchido."));
    auto exige = [&](const QString& campo, const QString& texto) {
        if (campo.isEmpty()) erro(texto);
    };
    // A CST group counts only when its value is non-null; an empty but non-null CST still requires
    // the group's fields.
    if (!icms.cst609.isNull()) {
        exige(icms.vBC610, base);
        exige(icms.pICMS611, aliquota);
        exige(icms.vICMS612, valor);
    }
    if (!icms.cst613.isNull()) {
        // The reduction rate must be non-empty and must differ from the literal "0.00"; "0"
        // passes.
        if (icms.pRedBC614.isEmpty() || icms.pRedBC614 == QLatin1String("0.00"))
            erro(trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                         ".O campo Alíquota Redução ICMS deverá ser preenchido.")));
        exige(icms.vBC615, base);
        exige(icms.pICMS616, aliquota);
        exige(icms.vICMS617, valor);
    }
    if (!icms.cst619.isNull()) {
        // This group checks the value before the rate, so its messages appear in that order.
        exige(icms.vBCSTRet620, base);
        exige(icms.vICMSSTRet621, valor);
        exige(icms.pICMSSTRet622, aliquota);
    }
    return r;
}

BotoesCTe EstadoBotoesCTe(const QList<LinhaTickCTe>& linhas) {
    BotoesCTe b;
    // No lines leave the default-constructed buttons.
    if (linhas.isEmpty()) return b;
    bool papel = false, outra = false, todosFora = true;
    for (const LinhaTickCTe& l : linhas) {
        if (l.especie == QLatin1String("CT"))
            papel = true;
        else if (l.especie != QLatin1String("CTe"))
            outra = true;
        todosFora = todosFora && l.emitidoForaSistema;
    }
    b.modo = outra ? BotoesCTe::Modo::Nenhum : papel ? BotoesCTe::Modo::SoImpressao : BotoesCTe::Modo::Todos;
    b.cancela = b.modo == BotoesCTe::Modo::Todos || todosFora;
    return b;
}

// --- Cargo-insurance registration ----------------------------------------------------------------

QByteArray AcaoSoapAverbacao() {
    // The SOAP action is the namespace, '#', then the operation name.
    return QByteArray(kNamespaceAverbacao) + '#' + kOperacaoAverbacao;
}

QByteArray EnvelopeAverbaCTe(const QString& usuario, const QString& senha, const QString& codatm,
                             const QString& xmlCTe) {
    QString texto;
    // The writer fills a QString with no document start; the Latin-1 prolog is added by hand
    // below.
    QXmlStreamWriter w(&texto);
    const QString env = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
    const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
    w.writeNamespace(env, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
    w.writeNamespace(xsi, QStringLiteral("xsi"));
    w.writeNamespace(QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/"), QStringLiteral("SOAP-ENC"));
    w.writeStartElement(env, QStringLiteral("Envelope"));
    w.writeStartElement(env, QStringLiteral("Body"));
    w.writeAttribute(env, QStringLiteral("encodingStyle"), QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/"));
    w.writeNamespace(QString::fromLatin1(kNamespaceAverbacao), QStringLiteral("NS1"));
    w.writeStartElement(QString::fromLatin1(kNamespaceAverbacao), QString::fromLatin1(kOperacaoAverbacao));
    const QList<QPair<QString, QString>> partes{{QStringLiteral("usuario"), usuario},
                                                {QStringLiteral("senha"), senha},
                                                {QStringLiteral("codatm"), codatm},
                                                {QStringLiteral("xmlCTe"), xmlCTe}};
    // Each part is an element with no namespace, typed xsd:string; writeCharacters escapes markup
    // characters in the values.
    for (const auto& [nome, valor] : partes) {
        w.writeStartElement(nome);
        w.writeAttribute(xsi, QStringLiteral("type"), QStringLiteral("xsd:string"));
        w.writeCharacters(valor);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    // Latin-1 as declared; anything beyond it travels as a character reference.
    QByteArray corpo = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    corpo.reserve(corpo.size() + texto.size());
    // A surrogate pair is joined into one code point and i skips its low half. "é" (U+00E9)
    // becomes the single byte 0xE9, while "€" (U+20AC) becomes "&#8364;".
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char32_t c = texto.at(i).isHighSurrogate() && i + 1 < texto.size()
                               ? QChar::surrogateToUcs4(texto.at(i), texto.at(i + 1))
                               : texto.at(i).unicode();
        if (c > 0xFFFF) ++i;
        if (c <= 0xFF)
            corpo += char(c);
        else
            corpo += "&#" + QByteArray::number(uint(c)) + ';';
    }
    return corpo;
}

namespace {

// An XML reader that refuses a DTD (no entities of the peer's are ever expanded).
void recusaDTD(const QXmlStreamReader& r) {
    // Both DTD tokens and entity references stop the reading with an error.
    if (r.tokenType() == QXmlStreamReader::DTD || r.tokenType() == QXmlStreamReader::EntityReference)
        throw ErroEdoc(trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                               "Resposta da seguradora recusada: declara um DTD.")));
}

[[noreturn]] void naoXML(const QXmlStreamReader& r) {
    throw ErroEdoc(trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                           "Resposta da seguradora não é um XML válido (linha %1, coluna %2): %3"))
                       .arg(r.lineNumber())
                       .arg(r.columnNumber())
                       .arg(r.errorString()));
}

// A tiny element tree of the answer: names upper-cased, text kept.
struct NoXML {
    QString nome;
    QString texto;
    QList<NoXML> filhos;
    // Returns the first child with that name; names are stored upper-cased, so callers pass
    // upper-case names.
    const NoXML* filho(const QString& n) const {
        for (const NoXML& f : filhos)
            if (f.nome == n) return &f;
        return nullptr;
    }
    // Walks the path from this node and returns empty as soon as a step is missing; the text found
    // is trimmed.
    QString valor(const QStringList& caminho) const {
        const NoXML* n = this;
        for (const QString& c : caminho) {
            n = n->filho(c);
            if (!n) return {};
        }
        return n->texto.trimmed();
    }
};

// The stack holds pointers into the filhos lists. A list is appended to only while its owner is on
// top of the stack, so no pointer below the top points into a list that is growing at that moment.
NoXML leArvore(QXmlStreamReader& r) {
    NoXML raiz;
    QList<NoXML*> pilha;
    bool temRaiz = false;
    while (!r.atEnd()) {
        r.readNext();
        recusaDTD(r);
        if (r.isStartElement()) {
            if (pilha.isEmpty()) {
                // A second top-level element stops the reading; what follows is ignored.
                if (temRaiz) break;
                temRaiz = true;
                raiz.nome = r.name().toString().toUpper();
                pilha << &raiz;
            } else {
                pilha.last()->filhos.append(NoXML{r.name().toString().toUpper(), {}, {}});
                pilha << &pilha.last()->filhos.last();
            }
        } else if (r.isEndElement()) {
            pilha.removeLast();
        } else if (r.isCharacters() && !pilha.isEmpty()) {
            // Text pieces, whitespace included, are concatenated; valor trims them on reading.
            pilha.last()->texto += r.text();
        }
    }
    // A reader error, or input with no element at all, throws with the position.
    if (r.hasError() || !temRaiz) naoXML(r);
    return raiz;
}

bool dataValida(const QString& data) {
    static const QRegularExpression formato(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    // Both the shape and the calendar are checked: "31/02/2024" has the shape but no such day, and
    // "1/2/2024" fails the shape.
    return formato.match(data).hasMatch() && QDate::fromString(data, QStringLiteral("dd/MM/yyyy")).isValid();
}

bool horaValida(const QString& hora) {
    static const QRegularExpression formato(QStringLiteral("^\\d{2}:\\d{2}:\\d{2}$"));
    // An empty time is accepted; otherwise it needs HH:mm:ss and a real time.
    return hora.isEmpty() ||
           (formato.match(hora).hasMatch() && QTime::fromString(hora, QStringLiteral("HH:mm:ss")).isValid());
}

} // namespace

QString LeRespostaSoapAverbacao(const QByteArray& corpo) {
    QXmlStreamReader r(corpo);
    const NoXML env = leArvore(r);
    // The envelope's own name is not checked; only its BODY child and that child's first element
    // matter.
    const NoXML* body = env.filho(QStringLiteral("BODY"));
    if (!body || body->filhos.isEmpty())
        throw ErroEdoc(trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", "Resposta da seguradora sem conteúdo.")));
    const NoXML& resposta = body->filhos.first();
    if (resposta.nome == QLatin1String("FAULT"))
        throw ErroEdoc(trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", "Falha da seguradora: %1"))
                           .arg(resposta.valor({QStringLiteral("FAULTSTRING")})));
    if (resposta.filhos.isEmpty())
        throw ErroEdoc(trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", "Resposta da seguradora sem conteúdo.")));
    // The text of the response element's first child, returned untrimmed.
    return resposta.filhos.first().texto;
}

TXMLAverbacao LeRetornoAverbacao(const QString& resposta) {
    TXMLAverbacao x;
    const QString maiusculo = resposta.toUpper();
    // The type comes from a tag found anywhere in the upper-cased text, with <AVERBADO> tested
    // before <TESTE>; anything else is an error answer.
    x.tipoRetorno = maiusculo.contains(QLatin1String("<AVERBADO>")) ? TTipoRetorno::trAverbado
                    : maiusculo.contains(QLatin1String("<TESTE>"))  ? TTipoRetorno::trTeste
                                                                     : TTipoRetorno::trErroAverbacao;
    x.XML = resposta;
    QXmlStreamReader r(resposta);
    const NoXML raiz = leArvore(r);
    const QString nome = x.tipoRetorno == TTipoRetorno::trAverbado ? QStringLiteral("AVERBADO")
                         : x.tipoRetorno == TTipoRetorno::trTeste  ? QStringLiteral("TESTE")
                                                                   : QStringLiteral("ERRO");
    // The group named by the type must be a direct child of the root.
    const NoXML* no = raiz.filho(nome);
    if (!no)
        throw ErroEdoc(trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", "Resposta da seguradora sem o grupo %1."))
                           .arg(nome));
    x.NumDoc = no->valor({QStringLiteral("NUMDOC")});
    x.SerieDoc = no->valor({QStringLiteral("SERIEDOC")});
    x.FilialDoc = no->valor({QStringLiteral("FILIALDOC")});
    x.CNPJEmissor = no->valor({QStringLiteral("CNPJEMISSOR")});
    QStringList protocolo{QStringLiteral("PROTOCOLO")};
    // An error answer reads its details under ERRODETALHE. Any code other than "001" returns
    // without a protocol. "001" is turned into trAverbado and its protocol read under ERRODETALHE,
    // for example ERRODETALHE/PROTOCOLO/DATA.
    if (x.tipoRetorno == TTipoRetorno::trErroAverbacao) {
        const QString d = QStringLiteral("ERRODETALHE");
        x.CodigoErro = no->valor({d, QStringLiteral("CODIGO")});
        x.ValorEnviado = no->valor({d, QStringLiteral("VALORENVIADO")});
        x.ValorEsperado = no->valor({d, QStringLiteral("VALORESPERADO")});
        x.Limite = no->valor({d, QStringLiteral("LIMITE")});
        x.DescCompletaErro = no->valor({d, QStringLiteral("DESCCOMPLETA")});
        if (x.CodigoErro != QLatin1String("001")) return x;
        x.tipoRetorno = TTipoRetorno::trAverbado;
        protocolo.prepend(d);
    }
    x.DataAverbacao = no->valor(protocolo + QStringList{QStringLiteral("DATA")});
    x.HoraAverbacao = no->valor(protocolo + QStringList{QStringLiteral("HORA")});
    x.ProtocoloAverbacao = no->valor(protocolo + QStringList{QStringLiteral("PROTOCOLONUMERO")});
    // An accepted answer must carry a protocol number.
    if (x.ProtocoloAverbacao.isEmpty())
        throw ErroEdoc(trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                               "Resposta da seguradora sem o protocolo da averbação.")));
    // An empty date or time is allowed; any non-empty value must be valid.
    if ((!x.DataAverbacao.isEmpty() && !dataValida(x.DataAverbacao)) || !horaValida(x.HoraAverbacao))
        throw ErroEdoc(trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                               "Data da averbação inválida na resposta da seguradora: %1 %2"))
                           .arg(x.DataAverbacao, x.HoraAverbacao));
    return x;
}

PassoAverbacao PlanoAverbaCTe(const TXMLAverbacao& r, bool cancelamento, const QString& numeroDocumento) {
    PassoAverbacao p;
    const QString inicio = trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", "Averbação Seguro. CTe "));
    switch (r.tipoRetorno) {
    // Accepted: record it, put a green blank line before, then the success line, worded for either
    // a registration or a cancellation.
    case TTipoRetorno::trAverbado:
        p.grava = true;
        p.antes << LinhaLog{QString(), CorLog::Verde};
        p.depois << LinhaLog{inicio + r.NumDoc + QLatin1Char(' ') +
                                 (cancelamento ? trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                                                         "Cancelamento Averbação"))
                                               : trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", "Averbado"))) +
                                 trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                                         " com Sucesso! Protocolo Averbação: ")) +
                                 r.ProtocoloAverbacao,
                             CorLog::Verde};
        break;
    case TTipoRetorno::trErroAverbacao:
        p.antes << LinhaLog{QString(), CorLog::Vermelho};
        // Code "001" only logs the error before and records nothing; any other code is recorded
        // and logged after, naming numeroDocumento instead of the answer's NumDoc.
        if (r.CodigoErro == QLatin1String("001")) {
            p.antes << LinhaLog{inicio + r.NumDoc + QStringLiteral(". Erro: ") + r.CodigoErro + QStringLiteral(" | ") +
                                    r.DescCompletaErro,
                                CorLog::Vermelho};
        } else {
            p.grava = true;
            p.depois << LinhaLog{inicio + numeroDocumento + QStringLiteral(". Erro: ") + r.CodigoErro +
                                     QStringLiteral(" | ") + r.DescCompletaErro,
                                 CorLog::Vermelho};
        }
        break;
    case TTipoRetorno::trTeste:
        p.grava = true;
        p.antes << LinhaLog{QString(), CorLog::Verde};
        // A test answer is recorded like an accepted one but always says "Averbado", even when
        // cancelling.
        p.depois << LinhaLog{inicio + r.NumDoc +
                                 trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe",
                                                         " Averbado com Sucesso! Protocolo Averbação: ")) +
                                 r.ProtocoloAverbacao,
                             CorLog::Verde};
        break;
    case TTipoRetorno::trNaoUtilizaWebService:
    case TTipoRetorno::trNaoPossuiSeguradora:
        break;
    }
    return p;
}

GravacaoAverbacao PlanoGravaRetornoAverbacao(const TXMLAverbacao& r, bool cancelamento) {
    GravacaoAverbacao g;
    const bool aceita = r.tipoRetorno == TTipoRetorno::trAverbado || r.tipoRetorno == TTipoRetorno::trTeste;
    // Any answer that is neither accepted nor a test gives "P"; an accepted one gives "C" when
    // cancelling and "A" otherwise.
    g.situacao = !aceita ? QLatin1Char('P') : cancelamento ? QLatin1Char('C') : QLatin1Char('A');
    // The date is written only when it is non-blank, joined to the time by one blank, as in
    // "dd/MM/yyyy HH:mm:ss".
    if (!r.DataAverbacao.trimmed().isEmpty()) g.data = r.DataAverbacao + QLatin1Char(' ') + r.HoraAverbacao;
    return g;
}

// --- Freight-letter reprint ------------------------------------------------------------------------

DecisaoReimpressao DecideReimpressaoCartaFrete(bool direitoSegundaVia, RespostaReimpressao resposta, bool rascunho,
                                               bool imprimir) {
    DecisaoReimpressao d;
    // Without the right to a second copy, the answer is ignored and the letter always reprints
    // without value.
    if (!direitoSegundaVia) {
        d.reimprime = true;
        d.semValor = true;
        return d;
    }
    // A "no" returns the decision as it was constructed.
    if (resposta == RespostaReimpressao::Nao) return d;
    d.reimprime = true;
    d.semValor = rascunho;
    // Emissions are recorded only for a non-draft that is printed.
    d.registraEmissoes = !rascunho && imprimir;
    return d;
}

QString TextoReimpressaoCartaFrete(const QStringList& numeros) {
    QStringList sem;
    for (const QString& n : numeros) {
        QString t = n.trimmed();
        // Leading zeros are stripped but one character is kept: "000123" gives "123", and "000"
        // gives "0".
        while (t.size() > 1 && t.startsWith(QLatin1Char('0')))
            t.remove(0, 1);
        sem << t;
    }
    // The numbers are joined with ", ", and a '\r' separates the notice from the question.
    return trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", "Carta Frete  Nº [")) + sem.join(QStringLiteral(", ")) +
           trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", "] já impressa.")) + QLatin1Char('\r') +
           trCTe(QT_TRANSLATE_NOOP("brexa::edocs::RetornoCTe", "Deseja reimprimir?"));
}

} // namespace brexa::edocs
