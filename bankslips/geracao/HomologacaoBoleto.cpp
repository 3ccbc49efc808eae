/*
 * Guards slip printing for accounts in homologation. A key of 58 positions is built from the slip
 * settings row and values from the dialog, joined by "|". While the homologation row is not yet
 * approved, each check stores the latest key passed through CodificaTexto and logs a history row.
 * Once it is approved, each check decodes the stored key, compares it field by field with the
 * current one, and writes one divergence row per difference. The reading statement also deletes
 * the title's earlier divergences for the account; ExistemDivergenciasHomologacao counts the rows
 * and ImprimeDivergenciaHomologacao prints them as a report.
 */
#include "bankslips/geracao/HomologacaoBoleto.h"

#include "U_BREXA.h"
#include "db/dataset.h"
#include "db/field.h"
#include "db/query.h"
#include "dialogs/Messages.h"
#include "text/TextoBrexa.h"

#include "report/Definition.h"
#include "report/Report.h"
#include "reports/TF_Preview.h"

#include <QCoreApplication>

namespace brexa::bankslips {

namespace {

// Translates in the HomologacaoBoleto context, the one the QT_TRANSLATE_NOOP markers below
// register their texts under.
QString trHomologacao(const char* texto) {
    return QCoreApplication::translate("HomologacaoBoleto", texto);
}

// One key position. The label names the position in divergence rows, and a null column marks a
// position that MontaChaveHomologacao fills from dialog values instead of the row. The table's
// order is the key's order, so inserting or moving an entry shifts every later position and makes
// stored keys differ.
struct CampoChave {
    const char* rotulo;
    const char* coluna; // of the slip row; nullptr for a value the dialog gives
};

// Labels are stored in the divergence rows as they stand: keep their spelling.
const CampoChave camposChave[] = {
    {"Número Documento", "NUMERO_DOCUMENTO_BOLETO"},
    {"Impressão Vencimento", "IMPRESSAO_VENCIMENTO_FAT"},
    {"Complemento Cedente", "COMPLEMENTO_CEDENTE"},
    {"Valor Mínimo Boleto", "VALOR_MINIMO_BOLETO"},
    {"Não Imprimir/Enviar Boleto no Faturamento", "NAO_EMITE_BOLETO_FATURAMENTO"},
    {"Taxa Adicional", "TAXA_ADICIONAL"},
    {"Mora Diária", "PERCENTUAL_MORA_DIARIA"},
    {"Local Pagamento", "LOCAL_PAGAMENTO"},
    {"Carteira", "CARTEIRA"},
    {"Carteira Boleto", "CARTEIRA_IMPRESSAO"},
    {"Espécie Boleto", "ESPECIE_BOLETO"},
    {"Nome Cedente", "NOME_CEDENTE"},
    {"Imprime Endereço Cedente", "IMPRIME_ENDERECO_CEDENTE"},
    {"Endereço Cedente", "ENDERECO_CEDENTE"},
    {"Imprime Sacador Avalista", "IMPRIME_SACADOR_AVALISTA"},
    {"Uso Banco", "USO_BANCO_COBRANCA"},
    {"Imprime Dígito Verificador", "IMPRIME_DIGITO_VERIFICADOR"},
    {"Seguir Regra Padrão para o Nosso Número", "NOSSO_NUMERO_REGRA_PADRAO"},
    {"Aceite", "ACEITE_COBRANCA"},
    {"Código Cedente Formatado", "CODIGO_CEDENTE_FORMATADO"},
    {"Código Cedente", "CODIGO_CEDENTE"},
    {"Dígito Cedente", "DIGITO_CEDENTE"},
    {"Código Empresa Banco", "CODIGO_EMPRESA_BANCO"},
    {"Identificação Empresa", "IDENTIFICACAO_EMPRESA_COBRANCA"},
    {"Sequencial Conta Corrente Default", "SEQ_CONTA_CORRENTE_DEFAULT"},
    {"Conta Corrente Default", "CONTA_CORRENTE_DEFAULT"},
    {"Dígito Conta Corrente Default", "DIGITO_CONTA_CORRENTE_DEFAULT"},
    {"Tipo Conta", "TIPO_CONTA"},
    {"Multa", "MULTA"},
    {"Tipo Identificador Boleto", "TIPO_IDENTIFICADOR_BOLETO"},
    {"Cobrança Registrada", "COBRANCA_REGISTRADA"},
    {"Tipo Cobrança", "TIPO_COBRANCA_CARTEIRA"},
    {"CIP", "CIP"},
    {"Responsabilidade Boleto", "BOLETO_RESPONSABILIDADE"},
    {"Dias Protesto", "DIAS_PROTESTO"},
    {"Convênio Pagamento", "CODIGO_CONVENIO_PAGAMENTO"},
    {"Imprime Linha Digitável no Recibo do Pagador", "LINHA_DIGITAVEL_RECIB_PAGADOR"},
    {"Operação DAYCOVAL", "OPERACAO_DAYCOVAL"},
    {"Código Cedente DAYCOVAL", "CODIGO_CEDENTE_DAYCOVAL"},
    {"Dígito Cedente DAYCOVAL", "DIGITO_CEDENTE_DAYCOVAL"},
    {"Nome Beneficiário", "NOME_BENEFICIARIO"},
    {"Imprime Comprovante Entrega", nullptr},
    {"Observação", nullptr},
    {"Posto Agência", nullptr},
    {"Conta Correspondente", "SEQ_CONTA_CORRESPONDENTE"},
    {"Banco Correspondente", "BANCO_CORRESPONDENTE"},
    {"Agencia Default", nullptr},
    {"Dígito Agência Default", nullptr},
    {"Agência Correspondente", nullptr},
    {"Dígito Agência Correspondente", nullptr},
    {"Conta Correspondente", nullptr},
    {"Dígito Conta Correspondente", nullptr},
    {"Desconto Abatimento Boleto", nullptr},
    {"Início Faixa", "NOSSO_NUMERO_INI"},
    {"Fim Faixa", "NOSSO_NUMERO_FIM"},
    {"Prefixo/Código Convenio", "PREFIXO_BOLETO"},
    {"Quantidade para Aviso", "QUANTIDADE_RESTA_MSG"},
    {"Exibir Aviso de Término da Faixa", "FLAG_MENSAGEM"},
};

// Splits a key into fields after dropping CR and LF. An empty key gives no fields rather than one
// empty field, and empty fields between bars are kept, so "a||b" gives three.
QStringList campos(const QString& chave) {
    QString texto = chave;
    texto.remove(QLatin1Char('\r'));
    texto.remove(QLatin1Char('\n'));
    if (texto.isEmpty()) return {};
    return texto.split(QLatin1Char('|'));
}

// Returns the named column's value as text. The caller makes sure the data set is not empty.
QString textoCampo(const db::DataSet* ds, const QString& coluna) {
    return ds->fieldByName(coluna).asString();
}

} // namespace

// Built once from the table's labels, in key order, and shared by reference.
const QStringList& RotulosChaveHomologacao() {
    static const QStringList rotulos = [] {
        QStringList r;
        for (const CampoChave& c : camposChave) r << QString::fromUtf8(c.rotulo);
        return r;
    }();
    return rotulos;
}

QString MontaChaveHomologacao(const OrigemChaveHomologacao& o) {
    QStringList partes;
    // Position n = i + 1 picks the value: 42, 43, 44 and 53 come from the dialog, and 47 takes the
    // six agency values already joined. Positions 48 to 52 are skipped because those six values
    // fill them. Every other position reads its column from the slip row, so the key has 58 fields
    // when DadosAgencia carries exactly six.
    for (int i = 0; i < 58; ++i) {
        const int n = i + 1;
        if (n == 42)
            partes << o.ImprimeComprovanteEntrega;
        else if (n == 43)
            partes << o.Observacao;
        else if (n == 44)
            partes << o.PostoAgencia;
        else if (n == 47)
            partes << o.DadosAgencia; // already six values joined by "|"
        else if (n > 47 && n <= 52)
            continue;
        else if (n == 53)
            partes << o.DescontoAbatimentoBoleto;
        else
            partes << o.LinhaBoleto(QString::fromLatin1(camposChave[i].coluna));
    }
    return partes.join(QLatin1Char('|'));
}

QList<DivergenciaHomologacao> ComparaChavesHomologacao(const QString& gravada, const QString& atual) {
    const QStringList antigos = campos(gravada);
    const QStringList novos = campos(atual);
    QList<DivergenciaHomologacao> r;
    // A different field count makes the positions incomparable, so a single row with the count
    // label and both counts is returned instead of field differences.
    if (antigos.size() != novos.size()) {
        r.append({QString::fromUtf8(RotuloQuantidadeChave), QString::number(antigos.size()),
                  QString::number(novos.size())});
        return r;
    }
    const QStringList& rotulos = RotulosChaveHomologacao();
    // Fields are compared by position and labelled from the table. Stored "A|B|C" against "A|X|C"
    // yields one row with the second label, "B" and "X".
    for (int i = 0; i < antigos.size() && i < rotulos.size(); ++i)
        if (antigos.at(i) != novos.at(i)) r.append({rotulos.at(i), antigos.at(i), novos.at(i)});
    return r;
}

// In PostgreSQL a data-modifying WITH runs even though the SELECT never refers to it, so every
// read built here also removes the title's divergences for the account. The homologation subquery
// takes the row with the lowest id for the species and account.
QString SqlLeHomologacaoBoleto(const QString& colunas, const QString& de, const QString& onde) {
    const QString linha = QStringLiteral(
        "SELECT id_homologacao_boleto, homologado, chave_boleto, versao_chave_boleto"
        "  FROM brexa_fin.homologacao_boleto"
        " WHERE id_especie_cobranca = :ESPECIE AND sequencial_conta_corrente = :CONTA"
        " ORDER BY id_homologacao_boleto LIMIT 1");
    QString sql = QStringLiteral(
        "WITH limpa AS (DELETE FROM brexa_fin.divergencia_homologacao_boleto"
        "                WHERE sequencial_titulo_receber = :TITULO AND sequencial_conta_corrente = :CONTA)");
    // Without a source table, the statement is the delete plus the one-row read.
    if (de.isEmpty()) return sql + linha;
    // With a source, the caller's columns are read from it and joined on an always-true condition
    // to the one homologation row. The LEFT JOIN keeps the source rows even when no homologation
    // exists, with a null id.
    sql += QStringLiteral("SELECT ") + colunas +
           QStringLiteral(", h.id_homologacao_boleto, h.homologado, h.chave_boleto, h.versao_chave_boleto FROM ") + de +
           QStringLiteral(" LEFT JOIN (") + linha + QStringLiteral(") h ON 1 = 1");
    if (!onde.isEmpty()) sql += QStringLiteral(" WHERE ") + onde;
    return sql;
}

HomologacaoLida HomologacaoDe(const db::DataSet& lido) {
    HomologacaoLida h;
    // No row, or a null id from that left join, leaves existe false and the other members at their
    // defaults.
    if (lido.isEmpty() || lido.fieldByName(QStringLiteral("id_homologacao_boleto")).isNull()) return h;
    h.existe = true;
    h.id = lido.fieldByName(QStringLiteral("id_homologacao_boleto")).value();
    h.homologado = lido.fieldByName(QStringLiteral("homologado")).asString();
    h.chave = lido.fieldByName(QStringLiteral("chave_boleto")).asString();
    h.versao = lido.fieldByName(QStringLiteral("versao_chave_boleto")).asString();
    return h;
}

// Returns true only when divergences were found and written. It returns false when the slip row is
// missing or empty, when the account has no homologation, when the homologation is still pending
// (after storing the key), or when the key version is not 1.
bool VerificaChaveHomologacaoBoleto(const VerificacaoHomologacao& v) {
    const db::DataSet* linha = v.LinhaBoleto;
    if (!linha || linha->isEmpty()) return false;
    // The correspondent account, when set, is the one checked; otherwise the default account. That
    // account keys the read, the history row and the divergence rows.
    const db::Field& correspondente = linha->fieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
    const QVariant conta = correspondente.isNull()
                               ? linha->fieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).value()
                               : correspondente.value();
    const QVariant especie = linha->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).value();
    const QVariant titulo = linha->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value();

    HomologacaoLida h;
    // A homologation read by the caller is used as given, and this function then issues no read
    // and therefore no delete of earlier divergences.
    if (v.Lida) {
        h = *v.Lida;
    } else {
        // The title's divergences of an earlier check go, and the homologation is read, in one
        // statement.
        db::Query le;
        le.setSQL(SqlLeHomologacaoBoleto());
        le.paramByName(QStringLiteral("TITULO")).setValue(titulo);
        le.paramByName(QStringLiteral("ESPECIE")).setValue(especie);
        le.paramByName(QStringLiteral("CONTA")).setValue(conta);
        le.open();
        h = HomologacaoDe(le);
        le.close();
    }
    if (!h.existe) return false;
    const QVariant id = h.id;
    const QString homologado = h.homologado;
    const QString gravada = h.chave;
    QString versao = h.versao;
    // A version left empty or "0" is treated as 1.
    if (versao.isEmpty() || versao == QLatin1String("0")) versao = QStringLiteral("1");

    QString chave;
    // Only version 1 has a key layout; for any other version the key stays empty.
    if (versao == QLatin1String("1")) {
        OrigemChaveHomologacao o;
        o.LinhaBoleto = [linha](const QString& c) { return textoCampo(linha, c); };
        // Dialog-side positions: a missing or empty parameters data set gives an empty field,
        // which still counts as a position.
        o.ImprimeComprovanteEntrega =
            v.ParametrosFinanceiro && !v.ParametrosFinanceiro->isEmpty()
                ? textoCampo(v.ParametrosFinanceiro, QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA"))
                : QString();
        o.DescontoAbatimentoBoleto = v.Parametros && !v.Parametros->isEmpty()
                                         ? textoCampo(v.Parametros, QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"))
                                         : QString();
        o.Observacao = v.Observacao;
        o.PostoAgencia = v.PostoAgencia;
        o.DadosAgencia = v.DadosAgencia;
        chave = MontaChaveHomologacao(o);
    }

    // While pending, the current key replaces the stored one on every check, so the key compared
    // after approval is the one from the last check before it. The CASE keeps an existing flag and
    // turns a null one into '0'.
    if (homologado.isEmpty() || homologado == QLatin1String("0")) {
        // An empty key is stored as an empty string without going through CodificaTexto.
        const QString codificada = chave.isEmpty() ? QString() : CodificaTexto(QStringLiteral("E"), chave, QString());
        bool versaoOk = false;
        const int versaoNumero = versao.toInt(&versaoOk);
        db::Query grava;
        grava.setSQL(QStringLiteral(
            "UPDATE brexa_fin.homologacao_boleto SET chave_boleto = :CHAVE, data_chave_boleto = brexa.sysdate(),"
            "       usuario_chave_boleto = upper(session_user), versao_chave_boleto = :VERSAO,"
            "       homologado = CASE WHEN homologado IS NULL THEN '0' ELSE homologado END"
            " WHERE id_homologacao_boleto = :ID"));
        grava.paramByName(QStringLiteral("CHAVE")).setAsString(codificada);
        // A non-numeric version is stored as 1.
        grava.paramByName(QStringLiteral("VERSAO")).setAsInteger(versaoOk ? versaoNumero : 1);
        grava.paramByName(QStringLiteral("ID")).setValue(id);
        grava.execSQL();
        // The history row copies the user and date from the row just updated, so it must run after
        // the UPDATE to record this check.
        db::Query historico;
        historico.setSQL(QStringLiteral(
            "INSERT INTO brexa_fin.historico_homologacao (id_historico_homologacao, sequencial_conta_corrente,"
            "  id_especie_cobranca, tipo, sequencial_titulo_receber, usuario, data)"
            " SELECT nextval('brexa_fin.sq_historico_homologacao'), :CONTA, :ESPECIE, 'B', :TITULO,"
            "        usuario_chave_boleto, data_chave_boleto"
            "   FROM brexa_fin.homologacao_boleto WHERE id_homologacao_boleto = :ID"));
        historico.paramByName(QStringLiteral("CONTA")).setValue(conta);
        historico.paramByName(QStringLiteral("ESPECIE")).setValue(especie);
        historico.paramByName(QStringLiteral("TITULO")).setValue(titulo);
        historico.paramByName(QStringLiteral("ID")).setValue(id);
        historico.execSQL();
        // The warning is the only signal: the function still returns false, as if nothing
        // diverged.
        MessageBox(trHomologacao(QT_TRANSLATE_NOOP("HomologacaoBoleto", "ATENÇÃO! Conta Corrente em Homologação!")), trHomologacao(QT_TRANSLATE_NOOP("HomologacaoBoleto", ".:: Advertência ::.")),
                   MB_OK | MB_ICONWARNING);
        return false;
    }

    // An approved homologation with a version other than 1 is not compared and reports no
    // divergence.
    if (versao != QLatin1String("1")) return false;
    // The stored key goes through CodificaTexto with "D" before the comparison. An empty stored
    // key stays an empty string, which splits into no fields and so gives the count row against
    // any non-empty current key.
    const QString decodificada = gravada.isEmpty() ? QString() : CodificaTexto(QStringLiteral("D"), gravada, QString());
    const QList<DivergenciaHomologacao> divergencias = ComparaChavesHomologacao(decodificada, chave);
    db::Query insere;
    insere.setSQL(QStringLiteral(
        "INSERT INTO brexa_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca,"
        "  sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo)"
        " VALUES (:CONTA, :ESPECIE, :TITULO, :CAMPO, :ANTIGO, :NOVO)"));
    // One statement is reused, and every parameter is set again for each row.
    for (const DivergenciaHomologacao& d : divergencias) {
        insere.paramByName(QStringLiteral("CONTA")).setValue(conta);
        insere.paramByName(QStringLiteral("ESPECIE")).setValue(especie);
        insere.paramByName(QStringLiteral("TITULO")).setValue(titulo);
        insere.paramByName(QStringLiteral("CAMPO")).setAsString(d.Campo);
        insere.paramByName(QStringLiteral("ANTIGO")).setAsString(d.ValorAntigo);
        insere.paramByName(QStringLiteral("NOVO")).setAsString(d.ValorNovo);
        insere.execSQL();
    }
    // Only a count mismatch gets a message box; field differences are left for the divergence
    // report.
    if (divergencias.size() == 1 && divergencias.first().Campo == QString::fromUtf8(RotuloQuantidadeChave))
        MessageBox(trHomologacao(QT_TRANSLATE_NOOP("HomologacaoBoleto", "Houve Alteração na quantidade de registro que compõem a chave de homologação!")),
                   trHomologacao(QT_TRANSLATE_NOOP("HomologacaoBoleto", ".:: Erro ::.")), MB_OK | MB_ICONWARNING);
    return !divergencias.isEmpty();
}

// Counts the divergence rows the last check left for this title and account.
bool ExistemDivergenciasHomologacao(double sequencialTitulo, double sequencialConta) {
    db::Query q;
    q.setSQL(QStringLiteral("SELECT count(1) n FROM brexa_fin.divergencia_homologacao_boleto"
                            " WHERE sequencial_titulo_receber = :TITULO AND sequencial_conta_corrente = :CONTA"));
    q.paramByName(QStringLiteral("TITULO")).setAsFloat(sequencialTitulo);
    q.paramByName(QStringLiteral("CONTA")).setAsFloat(sequencialConta);
    q.open();
    return q.fieldByName(QStringLiteral("n")).asInteger() > 0;
}

void ImprimeDivergenciaHomologacao(double sequencialTitulo, double sequencialConta) {
    db::Query q;
    q.setObjectName(QStringLiteral("Q_DivergenciaHomologacaoBoleto"));
    // Joins each divergence to its account, title, company, species, agency and bank for the
    // header descriptions, ordered by field label. The inner joins drop a divergence whose related
    // rows are missing.
    q.setSQL(QStringLiteral(
        "SELECT d.sequencial_conta_corrente,"
        "       ec.id_especie_cobranca || ' - ' || ec.descricao especie_cobranca_descricao,"
        "       d.sequencial_titulo_receber,"
        "       '(' || lpad(CAST(emp.codigo_empresa AS varchar), 2, '0') || ')' || emp.razao_social razao_social,"
        "       b.codigo_banco || ' - ' || b.nome banco_descricao,"
        "       a.codigo_agencia || ' - ' || a.nome agencia_descricao,"
        "       c.numero_conta || '-' || c.digito || ' - ' || c.nome conta_descricao,"
        "       d.campo_alterado, d.valor_antigo, d.valor_novo"
        "  FROM brexa_fin.divergencia_homologacao_boleto d"
        "  JOIN brexa_fin.conta_corrente c ON c.sequencial_conta_corrente = d.sequencial_conta_corrente"
        "  JOIN brexa_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_receber"
        "  JOIN brexa_fis.empresa emp ON emp.codigo_empresa = t.codigo_empresa"
        "  JOIN brexa_fin.especie_cobranca ec ON ec.id_especie_cobranca = d.id_especie_cobranca"
        "  JOIN brexa_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia"
        "  JOIN brexa_fin.banco b ON b.codigo_banco = a.codigo_banco"
        " WHERE d.sequencial_titulo_receber = :TITULO AND d.sequencial_conta_corrente = :CONTA"
        " ORDER BY d.campo_alterado"));
    q.paramByName(QStringLiteral("TITULO")).setAsFloat(sequencialTitulo);
    q.paramByName(QStringLiteral("CONTA")).setAsFloat(sequencialConta);
    q.open();

    using namespace report;
    // The layout is built in code: a page header with the title, five label and field pairs 5
    // units apart and the column headings; a detail band per divergence; and a footer with the
    // database user, emission time and page number.
    ReportDefinition def;
    def.name = QStringLiteral("ppR_DivergenciaHomologacao");
    def.title = trHomologacao(QT_TRANSLATE_NOOP("HomologacaoBoleto", "Divergências Homologação Boleto"));
    def.page.paper = QStringLiteral("Letter");
    def.page.left = def.page.right = def.page.top = def.page.bottom = 6.35;
    Band& cabecalho = def.addBand(BandKind::PageHeader, QStringLiteral("Cabecalho"), 42);
    cabecalho.add(label(QStringLiteral("lblTitulo"), {80, 0, 120, 8}, def.title)).fontSize(12);
    const char* rotulos[] = {QT_TRANSLATE_NOOP("HomologacaoBoleto", "Empresa:"), QT_TRANSLATE_NOOP("HomologacaoBoleto", "Banco:"),
                             QT_TRANSLATE_NOOP("HomologacaoBoleto", "Agência:"),
                             QT_TRANSLATE_NOOP("HomologacaoBoleto", "Conta Corrente:"),
                             QT_TRANSLATE_NOOP("HomologacaoBoleto", "Espécie Cobrança:")};
    const char* valores[] = {"razao_social", "banco_descricao", "agencia_descricao", "conta_descricao",
                             "especie_cobranca_descricao"};
    // rotulos and valores are paired by index: label i is placed beside the field for column i.
    for (int i = 0; i < 5; ++i) {
        cabecalho.add(label(QStringLiteral("lbl%1").arg(i), {0, 10.0 + i * 5, 35, 5}, trHomologacao(rotulos[i])));
        cabecalho.add(field(QStringLiteral("fld%1").arg(i), {36, 10.0 + i * 5, 160, 5}, QString::fromLatin1(valores[i])));
    }
    cabecalho.add(label(QStringLiteral("lblCampo"), {0, 36, 60, 5}, trHomologacao(QT_TRANSLATE_NOOP("HomologacaoBoleto", "Campo Alterado"))));
    cabecalho.add(label(QStringLiteral("lblAntigo"), {62, 36, 70, 5}, trHomologacao(QT_TRANSLATE_NOOP("HomologacaoBoleto", "Valor Antigo"))));
    cabecalho.add(label(QStringLiteral("lblNovo"), {134, 36, 70, 5}, trHomologacao(QT_TRANSLATE_NOOP("HomologacaoBoleto", "Valor Novo"))));
    Band& detalhe = def.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 5);
    detalhe.add(field(QStringLiteral("campo_alterado"), {0, 0, 60, 5}, QStringLiteral("campo_alterado")));
    detalhe.add(memo(QStringLiteral("valor_antigo"), {62, 0, 70, 5}, QStringLiteral("valor_antigo")));
    detalhe.add(memo(QStringLiteral("valor_novo"), {134, 0, 70, 5}, QStringLiteral("valor_novo")));
    Band& rodape = def.addBand(BandKind::PageFooter, QStringLiteral("Rodape"), 6);
    rodape.add(label(QStringLiteral("lblUsuario"), {0, 0, 80, 5},
                     trHomologacao(QT_TRANSLATE_NOOP("HomologacaoBoleto", "Usuário:")) + QLatin1Char(' ') + core::UsuarioBanco()));
    rodape.add(label(QStringLiteral("lblEmissao"), {82, 0, 20, 5}, trHomologacao(QT_TRANSLATE_NOOP("HomologacaoBoleto", "Emissão:"))));
    rodape.add(sysData(QStringLiteral("sysEmissao"), {102, 0, 40, 5}, SysData::DateTime, QStringLiteral("dd/mm/yyyy h:nn")));
    rodape.add(sysData(QStringLiteral("sysPagina"), {170, 0, 30, 5}, SysData::PageNumber));
    Report relatorio(std::move(def));
    relatorio.setDataSet(&q);
    // The query is closed on both paths; an exception from the preview is rethrown after closing.
    try {
        framework::TF_Preview::Visualiza(relatorio);
    } catch (...) {
        q.close();
        throw;
    }
    q.close();
}

} // namespace brexa::bankslips
