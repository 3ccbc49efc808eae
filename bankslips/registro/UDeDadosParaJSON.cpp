#include "bankslips/registro/UDeDadosParaJSON.h"

#include "bankslips/geracao/RegrasBoleto.h"
#include "db/dataset.h"
#include "db/errors.h"
#include "db/field.h"
#include "db/format.h"
#include "db/query.h"
#include "db/wallclock.h"
#include "text/TFMXUtils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace brexa::bankslips {

namespace {

// Each triple is (column, API field, type). With chaveEhColuna the key is the column; otherwise it
// is the API field. Entries whose column is "" still add an empty key, so the title list holds
// several empty keys. chaves and mapeamentos always grow together, keeping the same length and
// order, which count() relies on.
ListaMapeamento listaDe(std::initializer_list<std::tuple<const char*, const char*, TJSONTipoCampo>> itens,
                        bool chaveEhColuna) {
    ListaMapeamento l;
    for (const auto& [coluna, api, tipo] : itens) {
        const QString c = QString::fromUtf8(coluna), a = QString::fromUtf8(api);
        l.chaves << (chaveEhColuna ? c : a);
        // The lists keyed by the JSON field keep only their key and type.
        l.mapeamentos.push_back(std::make_unique<TDeDadosParaJSON>(chaveEhColuna ? c : QString(),
                                                                   chaveEhColuna ? a : QString(), tipo));
    }
    return l;
}

// Decimal, Float and Currency columns count as decimal. poeCampo uses this test for tpNumeric and
// tpMoney.
bool colunaDecimal(const db::Field& f) {
    return f.dataType() == db::FieldType::Decimal || f.dataType() == db::FieldType::Float ||
           f.dataType() == db::FieldType::Currency;
}

bool colunaInteira(const db::Field& f) {
    return db::isIntegerType(f.dataType());
}

// The value written when a mapping has no column or the dataset lacks it: an empty string, false,
// JSON null for both date kinds, and 0 for numeric, integer and money.
QJsonValue padrao(TJSONTipoCampo tipo) {
    switch (tipo) {
    case tpString: return QString();
    case tpBoolean: return false;
    case tpDate:
    case tpDateTime: return QJsonValue(QJsonValue::Null);
    default: return 0;
    }
}

// One mapping into the object; `impressao` takes the print request's variants.
void poeCampo(QJsonObject& o, const TDeDadosParaJSON& m, const db::DataSet& dados, bool impressao) {
    // An empty column name skips the lookup. Both that case and a column the dataset does not have
    // fall through to the default value below.
    const db::Field* f = m.NomeColunaDataSet.isEmpty() ? nullptr : dados.findField(m.NomeColunaDataSet);
    if (!f) {
        // In the print request a money field without a column is left out rather than written as
        // 0.
        if (impressao && m.TipoDoCampoJSON == tpMoney) return;
        o.insert(m.NomeColunaAPI, padrao(m.TipoDoCampoJSON));
        return;
    }
    switch (m.TipoDoCampoJSON) {
    case tpString: {
        QString v = f->asString();
        if (!impressao) v.replace(QStringLiteral("Á"), QStringLiteral("A"));
        o.insert(m.NomeColunaAPI, v);
        break;
    }
    // A decimal column goes as a JSON number in the print request and as its text in registration.
    // An integer column goes as an integer. Any other column type writes nothing under the key.
    case tpNumeric:
        if (colunaDecimal(*f))
            impressao ? o.insert(m.NomeColunaAPI, f->asFloat()) : o.insert(m.NomeColunaAPI, f->asString());
        else if (colunaInteira(*f))
            o.insert(m.NomeColunaAPI, f->asInteger());
        break;
    // A null integer becomes 0, and a null boolean becomes false.
    case tpInteger: o.insert(m.NomeColunaAPI, f->isNull() ? 0 : f->asInteger()); break;
    case tpBoolean: o.insert(m.NomeColunaAPI, !f->isNull() && f->asBoolean()); break;
    case tpDate:
        // A null date, or one whose text is blank after trimming, becomes JSON null instead of a
        // formatted empty date.
        if (f->isNull() || f->asString().trimmed().isEmpty())
            o.insert(m.NomeColunaAPI, QJsonValue(QJsonValue::Null));
        else
            o.insert(m.NomeColunaAPI, f->asDate().toString(QStringLiteral("dd-MM-yyyy")));
        break;
    case tpDateTime:
        // Date-times use the db layer's pattern, where nn is minutes. The print variant separates
        // milliseconds with ':' and registration uses '.'.
        if (f->isNull() || f->asString().trimmed().isEmpty())
            o.insert(m.NomeColunaAPI, QJsonValue(QJsonValue::Null));
        else
            o.insert(m.NomeColunaAPI,
                     db::formatDateTime(impressao ? QStringLiteral("dd-mm-yyyy\"T\"hh:nn:ss:zzz")
                                                  : QStringLiteral("dd-mm-yyyy\"T\"hh:nn:ss.zzz"),
                                        f->asWallClock()));
        break;
    case tpMoney:
        // Money is written only for registration, and only from a decimal column, as text in the
        // #,##0.00 pattern (grouped thousands, two decimals). Every other case writes no key at
        // all.
        if (!impressao && colunaDecimal(*f))
            o.insert(m.NomeColunaAPI, db::formatDecimal(QStringLiteral("#,##0.00"), f->asDecimal()));
        break;
    }
}

// Binds the title to :TITULO and returns the first column of the first row. It returns empty text
// when there is no row or the value is null. Database errors go to the caller.
QString primeiroTexto(const QString& sql, qint64 titulo) {
    db::Query q;
    q.setSQL(sql);
    q.paramByName(QStringLiteral("TITULO")).setAsInteger(titulo);
    q.open();
    return q.isEmpty() || q.field(0).isNull() ? QString() : q.field(0).asString();
}

} // namespace

// The registration fields, keyed by column. Entries with an empty column always get their type's
// default. The date columns are tpString, so they go as the column's own text. VALOR is the only
// money field.
const ListaMapeamento& MapeamentoBoletoJSON() {
    // A function-local static, built on the first call. C++ guarantees it is initialised once even
    // under concurrent first calls.
    static const ListaMapeamento l = listaDe(
        {{"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
         {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
         {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
         {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
         {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
         {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
         {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
         {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
         {"BAIRRO", "SacadoEnderecoBairro", tpString},
         {"CEP", "SacadoEnderecoCep", tpString},
         {"CIDADE", "SacadoEnderecoCidade", tpString},
         {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
         {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
         {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
         {"UF", "SacadoEnderecoUf", tpString},
         {"NOME_CLIENTE", "SacadoNome", tpString},
         {"SacadoTelefone", "SacadoTelefone", tpString},
         {"SacadoCelular", "SacadoCelular", tpString},
         {"DATA_EMISSAO", "TituloDataEmissao", tpString},
         {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
         {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
         {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
         {"VALOR", "TituloValor", tpMoney},
         {"ACEITE_COBRANCA", "TituloAceite", tpString},
         {"TituloDocEspecie", "TituloDocEspecie", tpString},
         {"", "TituloCodDesconto", tpString},
         {"DATA_DESCONTO", "TituloDataDesconto", tpString},
         {"DESCONTO", "TituloValorDescontoTaxa", tpString},
         {"", "TituloCodDesconto2", tpString},
         {"", "TituloDataDesconto2", tpString},
         {"", "TituloValorDescontoTaxa2", tpString},
         {"", "TituloCodigoJuros", tpString},
         {"", "TituloDataJuros", tpString},
         {"", "TituloValorJuros", tpString},
         {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
         {"TituloDataMulta", "TituloDataMulta", tpString},
         {"MULTA", "TituloValorMultaTaxa", tpString},
         {"TituloCodProtesto", "TituloCodProtesto", tpString},
         {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
         {"", "TituloCodBaixaDevolucao", tpString},
         {"", "TituloPrazoBaixa", tpString},
         {"", "TituloSacadorAvalista", tpString},
         {"", "TituloSacadorAvalistaEndereco", tpString},
         {"", "TituloSacadorAvalistaCidade", tpString},
         {"", "TituloSacadorAvalistaCEP", tpString},
         {"", "TituloSacadorAvalistaUF", tpString},
         {"", "TituloInscricaoSacadorAvalista", tpString},
         {"", "TituloEmissaoBoleto", tpString},
         {"", "TituloCategoria", tpString},
         {"", "TituloPostagemBoleto", tpString},
         {"", "TituloCodEmissaoBloqueto", tpString},
         {"", "TituloOutrosAcrescimos", tpString},
         {"", "TituloInformacoesAdicionais", tpString},
         {"", "TituloInstrucoes", tpString},
         {"", "TituloParcela", tpString},
         {"", "TituloVariacaoCarteira", tpString},
         {"", "TituloCodigoReferencia", tpString},
         {"", "TituloTipoCobranca", tpString}},
        true);
    return l;
}

const ListaMapeamento& MapeamentoImpressaoBoletoJSON() {
    // The print request carries a single integer field, taken from the dataset's column.
    static const ListaMapeamento l = listaDe({{"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger}}, true);
    return l;
}

const ListaMapeamento& MapeamentoCedenteJSON() {
    // Built with chaveEhColuna false, so each mapping holds neither a column nor a field name,
    // only its type.
    static const ListaMapeamento l = listaDe(
        {{"", "CedenteRazaoSocial", tpString}, {"", "CedenteNomeFantasia", tpString}, {"", "CedenteCPFCNPJ", tpString},
         {"", "CedenteEnderecoLogradouro", tpString}, {"", "CedenteEnderecoNumero", tpString},
         {"", "CedenteEnderecoComplemento", tpString}, {"", "CedenteEnderecoBairro", tpString},
         {"", "CedenteEnderecoCEP", tpString}, {"", "CedenteEnderecoCidadeIBGE", tpString},
         {"", "CedenteTelefone", tpString}, {"", "CedenteEmail", tpString}},
        false);
    return l;
}

const ListaMapeamento& MapeamentoContaJSON() {
    static const ListaMapeamento l = listaDe(
        {{"", "ContaCodigoBanco", tpString}, {"", "ContaAgencia", tpString}, {"", "ContaAgenciaDV", tpString},
         {"", "ContaNumero", tpString}, {"", "ContaNumeroDV", tpString}, {"", "ContaTipo", tpString},
         {"", "ContaCodigoBeneficiario", tpString}, {"", "ContaCodigoEmpresa", tpString},
         {"", "ContaValidacaoAtiva", tpBoolean}, {"", "ContaImpressaoAtualizada", tpBoolean}},
        false);
    return l;
}

const ListaMapeamento& MapeamentoConvenioJSON() {
    static const ListaMapeamento l = listaDe(
        {{"", "ConvenioNumero", tpString}, {"", "ConvenioDescricao", tpString}, {"", "ConvenioCarteira", tpString},
         {"", "ConvenioEspecie", tpString}, {"", "ConvenioPadraoCNAB", tpString},
         {"", "ConvenioReiniciarDiariamente", tpBoolean}, {"", "ConvenioNumeroRemessa", tpString},
         {"", "ConvenioUtilizaVan", tpBoolean}, {"", "Conta", tpInteger}, {"", "ConvenioDensidaDeRemessa", tpInteger},
         {"", "ConvenioApiId", tpString}, {"", "ConvenioApiKey", tpString}, {"", "ConvenioApiSecret", tpString},
         {"", "ConvenioEstacao", tpString}, {"", "ConvenioNossoNumeroBanco", tpBoolean}},
        false);
    return l;
}

QByteArray JsonSoAscii(const QByteArray& jsonUtf8) {
    const QString texto = QString::fromUtf8(jsonUtf8);
    QByteArray saida;
    saida.reserve(jsonUtf8.size());
    for (const QChar c : texto) {
        if (c.unicode() < 0x80)
            saida += char(c.unicode());
        else
            saida += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toLatin1();
    }
    return saida;
}

// Queries only when the marker is present. Every occurrence becomes the first note number, ordered
// by note sequence, or empty text when no note is linked. A database error returns the text
// unchanged, marker included.
QString SubstituiNumeroNota(const QString& texto, qint64 titulo) {
    const QString marcador = QStringLiteral("<numero nota>");
    if (!texto.contains(marcador)) return texto;
    try {
        const QString nota = primeiroTexto(
            QStringLiteral("SELECT N.NOTA_SAIDA FROM BREXA_FIN.RELACIONAMENTO_TITULO_RECEBER R "
                           "JOIN BREXA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA "
                           "WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO ORDER BY N.SEQUENCIAL_NOTA_SAIDA"),
            titulo);
        return QString(texto).replace(marcador, nota);
    } catch (const db::DatabaseError&) {
        return texto;
    }
}

// Works the same way for the order: the first linked order, ordered by its sequence, replaces
// every occurrence of the marker.
QString SubstituiNumeroPedido(const QString& texto, qint64 titulo) {
    const QString marcador = QStringLiteral("<numero pedido>");
    if (!texto.contains(marcador)) return texto;
    try {
        const QString pedido = primeiroTexto(
            QStringLiteral("SELECT P.NUMERO_PEDIDO FROM BREXA_FIN.RELACIONAMENTO_TITULO_RECEBER R "
                           "JOIN BREXA_VEN.PEDIDO P ON P.NUMERO_PEDIDO = R.NUMERO_PEDIDO "
                           "WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO ORDER BY P.SEQUENCIAL_PEDIDO"),
            titulo);
        return QString(texto).replace(marcador, pedido);
    } catch (const db::DatabaseError&) {
        return texto;
    }
}

// One query serves both markers: the title's client code and representative code. When the title
// row is not found, both markers are removed.
QString SubstituiCodigoClienteAgente(const QString& texto, qint64 titulo) {
    const QString cliente = QStringLiteral("<codigo cliente>"), agente = QStringLiteral("<codigo agente>");
    if (!texto.contains(cliente) && !texto.contains(agente)) return texto;
    try {
        db::Query q;
        q.setSQL(QStringLiteral("SELECT CODIGO_CLIENTE, CODIGO_REPRESENTANTE FROM BREXA_FIN.TITULO_RECEBER "
                                "WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
        q.paramByName(QStringLiteral("TITULO")).setAsInteger(titulo);
        q.open();
        const bool tem = !q.isEmpty();
        return QString(texto)
            .replace(cliente, tem ? q.field(0).asString() : QString())
            .replace(agente, tem ? q.field(1).asString() : QString());
    } catch (const db::DatabaseError&) {
        return texto;
    }
}

QString SubstituiValorAbatimento(const QString& texto, const db::Decimal& valor) {
    // Only a positive amount writes the sentence. Zero or a negative amount removes the marker, so
    // no text about a discount appears.
    const QString v = valor.sign() > 0 ? QStringLiteral(" Conceder Abatimento de R$") +
                                             db::formatDecimal(QStringLiteral(",0.00"), valor) +
                                             QStringLiteral(" sobre o Valor do Título")
                                       : QString();
    return QString(texto).replace(QStringLiteral("<valor abatimento>"), v);
}

QString SubstituiValorMulta(const QString& texto, const db::Decimal& valor) {
    // Unlike the other amounts, the penalty always replaces its marker, so zero shows as "0.00".
    return QString(texto).replace(QStringLiteral("<valor_multa>"), db::formatDecimal(QStringLiteral("####0.00"), valor));
}

QString SubstituiDiasProtesto(const QString& texto, const db::Decimal& dias) {
    // Positive days write the protest sentence, with the day count from decimalToText. Zero or
    // fewer days remove the marker.
    const QString v = dias.sign() > 0 ? QStringLiteral("Sujeito a Protesto após ") + db::decimalToText(dias) +
                                            QStringLiteral(" dias do Vencimento")
                                      : QString();
    return QString(texto).replace(QStringLiteral("<dias protesto>"), v);
}

QString GeraJSONBoletos(db::DataSet* titulos, const ListaMapeamento& mapa, db::DataSet* observacao) {
    // A null dataset gives empty text, not "[]".
    if (!titulos) return QString();
    QJsonArray lista;
    titulos->first();
    while (!titulos->eof()) {
        QJsonObject o;
        for (const auto& m : mapa.mapeamentos)
            poeCampo(o, *m, *titulos, false);
        // These required columns are read by name for every row. The placeholder calls below need
        // them even when the observation has no markers.
        const qint64 titulo = titulos->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger();
        const db::Decimal abatimento = titulos->fieldByName(QStringLiteral("DESCONTO_ABATIMENTO")).asDecimal();
        const db::Decimal multa = titulos->fieldByName(QStringLiteral("VALOR_MULTA")).asDecimal();
        const db::Decimal dias = titulos->fieldByName(QStringLiteral("DIAS_PROTESTO")).asDecimal();
        QString texto;
        if (observacao) {
            // Closing and reopening lets the observation's own open logic follow the current
            // title. Only its first row is read.
            observacao->close();
            observacao->open();
            texto = observacao->fieldByName(QStringLiteral("OBSERVACAO_BOLETO")).asString();
        }
        // The database placeholders run first, then the value placeholders. Each call leaves the
        // text unchanged when its marker is absent.
        texto = SubstituiNumeroNota(texto, titulo);
        texto = SubstituiNumeroPedido(texto, titulo);
        texto = SubstituiCodigoClienteAgente(texto, titulo);
        texto = SubstituiValorAbatimento(texto, abatimento);
        texto = SubstituiValorMulta(texto, multa);
        texto = SubstituiDiasProtesto(texto, dias);
        if (!texto.trimmed().isEmpty()) {
            // Line breaks are removed before the split. The eight message lines therefore come
            // from OitoLinhasInstrucao alone, not from breaks typed in the observation.
            texto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            const QStringList linhas = OitoLinhasInstrucao(texto, QStringList());
            // At most the first eight lines are used, as TituloMensagem01 to TituloMensagem08. A
            // line that is empty after accent removal and trimming is skipped, but numbering keeps
            // its slot. For example, an empty third line gives keys 01, 02 and 04.
            for (int k = 0; k < linhas.size() && k < 8; ++k) {
                const QString linha = TFMXUtils::RemoveAcento(linhas.at(k)).trimmed();
                if (!linha.isEmpty()) o.insert(QStringLiteral("TituloMensagem%1").arg(k + 1, 2, 10, QLatin1Char('0')), linha);
            }
        }
        lista.append(o);
        titulos->next();
    }
    // The compact document is UTF-8. After JsonSoAscii it is pure ASCII, so fromLatin1 reads it
    // without loss.
    return QString::fromLatin1(JsonSoAscii(QJsonDocument(lista).toJson(QJsonDocument::Compact)));
}

QString GeraJSONImpressao(db::DataSet* dados, const ListaMapeamento& mapa, const QStringList& ids) {
    // Only the current row is read. The dataset is neither moved nor rewound.
    if (!dados) return QString();
    QJsonObject o;
    for (const auto& m : mapa.mapeamentos)
        poeCampo(o, *m, *dados, true);
    QJsonArray boletos;
    for (const QString& id : ids) {
        // An id made only of digits with at most 15 characters becomes a number. Fifteen digits
        // stay below 2^53, so the JSON double holds the id exactly. "123456789012345" becomes a
        // number and "0012" becomes 12, losing its leading zeros. A 16-digit id, "abc-1" and the
        // empty id all stay strings.
        bool numero = !id.isEmpty();
        for (const QChar c : id)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) numero = false;
        if (numero && id.size() <= 15)
            boletos.append(id.toLongLong());
        else
            boletos.append(id);
    }
    o.insert(QStringLiteral("Boletos"), boletos);
    return QString::fromLatin1(JsonSoAscii(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

} // namespace brexa::bankslips
