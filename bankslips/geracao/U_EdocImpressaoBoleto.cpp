/*
 * Turns receivable titles into bank slips. GerarBoleto opens the title query for a run, either the
 * titles of the invoices listed under key 9 or the titles listed under key 10, and checks every
 * title for a bank and an account. For each title it then reuses the stored slip PDF, or draws a
 * nosso número, fills the engine's title in PreencheTitulo, checks the homologation, writes the
 * PDF, stores it with the digitable line and may e-mail it. At the end it merges and prints the
 * listed slips. Agency, observation and e-mail caches are cleared when a run starts, and a scope
 * guard drops the e-mail state when it ends. Accounts flagged for the outside component print
 * through ImprimeTituloCobreBemX, B_ImpressaoLaserClick is a separate direct-print road, and
 * ImprimeDuplicatas prints the trade-bill report.
 */
#include "bankslips/geracao/U_EdocImpressaoBoleto.h"

#include "U_BREXA.h"
#include "bankslips/geracao/HomologacaoBoleto.h"
#include "bankslips/geracao/U_MensagemNossoNumero.h"
#include "bankslips/impressao/gbimpressao.h"
#include "base/Abort.h"
#include "bankslips/geracao/CobreBemX.h"
#include "db/database.h"
#include "db/errors.h"
#include "db/field.h"
#include "db/format.h"
#include "db/query.h"
#include "dialogs/Messages.h"
#include "report/Definition.h"
#include "report/Report.h"
#include "reports/TF_Notify.h"
#include "reports/TF_Preview.h"
#include "system/PastaTemporariaPrivada.h"
#include "system/PdfMerge.h"
#include "system/Shell.h"
#include "text/Rotinas.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QToolButton>

namespace brexa::bankslips {

// Global handle to the dialog. Being a QPointer, it reads null once the dialog is deleted, so any
// holder must test it before use.
QPointer<TF_eDocImpressaoBoleto> F_eDocImpressaoBoleto;

namespace {

// Every query of the dialog is built here on the "Data_Base" connection with the dialog as its Qt
// parent, so it is deleted with the dialog. The object name lets it be found by name.
db::Query* consultaBoleto(QObject* dono, const char* nome, const QString& sql) {
    auto* q = new db::Query(QStringLiteral("Data_Base"), dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSQL(sql);
    return q;
}

QString textoDe(const db::DataSet* ds, const char* coluna) {
    return ds->fieldByName(QString::fromLatin1(coluna)).asString();
}

bool nuloEm(const db::DataSet* ds, const char* coluna) {
    return ds->fieldByName(QString::fromLatin1(coluna)).isNull();
}

// A null column reads as 0, so an absent flag counts as off. Larger values are narrowed to int.
int inteiroDe(const db::DataSet* ds, const char* coluna) {
    const db::Field& f = ds->fieldByName(QString::fromLatin1(coluna));
    return f.isNull() ? 0 : int(f.asInteger());
}

// A null column, or a value the decimal conversion rejects, reads as 0. A missing amount therefore
// prints as zero instead of stopping the slip.
db::Decimal decimalDe(const db::DataSet* ds, const char* coluna) {
    const db::Field& f = ds->fieldByName(QString::fromLatin1(coluna));
    if (f.isNull()) return db::Decimal(0);
    const std::optional<db::Decimal> d = db::decimalOf(f.value());
    return d ? *d : db::Decimal(0);
}

// The engine keeps amounts with four decimal places.
Currency moeda(const db::Decimal& valor) {
    // The amount is scaled by 10000 and rounded to a whole number: 12.34567 becomes 123456.7,
    // rounds to 123457 and is kept as 12.3457. A product that does not fit in 64 bits raises
    // EgbErro naming the amount, which ends the title's slip.
    qint64 bruto = 0;
    if (!(valor * db::Decimal(10000)).rounded(0).toInt64(&bruto))
        throw EgbErro(QCoreApplication::translate("GerarBoleto", "Valor fora do limite do boleto: %1")
                          .arg(valor.toString()));
    return Currency::fromRaw(bruto);
}

// A null column gives an invalid QDate, which the callers and dadosEmailDe test with isValid.
QDate dataDe(const db::DataSet* ds, const char* coluna) {
    const db::Field& f = ds->fieldByName(QString::fromLatin1(coluna));
    return f.isNull() ? QDate() : f.asDate();
}

// A stored file name reduced to a bare name of safe characters ending in ".pdf": the name also
// comes from the registration service, and must not lead the file out of the private folder.
QString nomeArquivoSeguro(const QString& nome) {
    QString base = nome.trimmed();
    // Backslashes count as separators, so both Windows-style and slash paths are cut to their last
    // part.
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the text after the last separator is kept. With no separator, lastIndexOf gives -1 and
    // mid(0) keeps the whole name. For example, "C:\tmp\Boleto 1.PDF" becomes "Boleto 1.PDF".
    base = base.mid(base.lastIndexOf(QLatin1Char('/')) + 1);
    // Any character outside letters, digits, dot, underscore and hyphen is dropped, so "Boleto
    // 1.PDF" becomes "Boleto1.PDF".
    base.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")));
    while (base.startsWith(QLatin1Char('.'))) base.remove(0, 1);
    // A name with nothing left, such as ".." or one made only of dropped characters, gives an
    // empty result, and carregarBoleto then builds its own name.
    if (base.isEmpty()) return QString();
    // The suffix test ignores case, so "Boleto1.PDF" keeps its suffix, while "Boleto1" becomes
    // "Boleto1.pdf".
    if (!base.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) base += QStringLiteral(".pdf");
    return base;
}

} // namespace

// Builds the title query text. The inner select gathers title, customer, company, bank, account,
// portfolio and parameters; the outer select derives fine, protest date, discount, Julian due date
// and formatted beneficiary code. The avulso form strips punctuation from the customer's tax
// number and reaches the invoice through the title's relation by invoice. The other form reaches
// it through the order.
QString TF_eDocImpressaoBoleto::SqlTitulosBoleto(bool avulso) {
    // The template of the dialog's own query reaches the invoice through the order; the other
    // through the title's relation by invoice.
    const QString notaPorRelacao = QStringLiteral(
        "  LEFT JOIN brexa_fin.relacionamento_titulo_receber rel ON rel.sequencial_titulo_receber = tr.sequencial_titulo_receber"
        "        AND rel.sequencial_nota_saida IS NOT NULL"
        "  LEFT JOIN brexa_mat.nota_saida ns ON ns.sequencial_nota_saida = rel.sequencial_nota_saida");
    const QString notaPorPedido = QStringLiteral(
        "  LEFT JOIN brexa_fin.relacionamento_titulo_receber rel ON rel.sequencial_titulo_receber = tr.sequencial_titulo_receber"
        "        AND rel.numero_pedido IS NOT NULL"
        "  LEFT JOIN brexa_mat.nota_saida ns ON ns.numero_pedido = rel.numero_pedido");
    // The printed document number follows the bank's numero_documento_boleto: 'P' gives the order
    // number, 'N' the invoice number, anything else or null the title number. It fills both
    // numero_titulo and numero_documento.
    const QString documento = QStringLiteral(
        "CASE b.numero_documento_boleto WHEN 'P' THEN CAST(ns.numero_pedido AS varchar)"
        " WHEN 'N' THEN CAST(ns.nota_saida AS varchar) ELSE tr.numero_titulo END");
    const QString cnpjCliente = avulso ? QStringLiteral("translate(e.cnpj_cpf, './-', '')") : QStringLiteral("e.cnpj_cpf");
    // Only in the avulso form, titles of bank 756 get parcela '001'; every other title takes the
    // installment row's value.
    const QString parcela = avulso ? QStringLiteral("CASE WHEN tr.codigo_banco = 756 THEN '001' ELSE p.parcela END")
                                   : QStringLiteral("p.parcela");
    // This prefix opens the CASE that picks the billing neighbourhood, postcode, city and state
    // whenever a billing street is stored, and the main address fields otherwise.
    const QString cobranca = QStringLiteral("CASE WHEN e.endereco_cobranca IS NOT NULL THEN ");
    // The value depends on OPCAO_VALOR: 0 gives the face value, 1 the open value (at today when
    // the index is 1 or null, else at DATA_BASE), any other the updated value at DATA_BASE, with
    // null read as 0. Option 2 also uses DATA_BASE as due date. Derived columns: 1000.00 with
    // multa 2 gives valor_multa 20.00, and a due date on day 32 of a year ending in 4 gives
    // vencimento_juliano "0324". The CRITERIO comment markers delimit the two filters GerarBoleto
    // switches.
    return QStringLiteral(
               "SELECT /*PRG# 9070*/ t.*,"
               "       round(t.valor * coalesce(t.multa, 0) / 100, 2) valor_multa,"
               "       CASE WHEN t.dias_protesto > 0 THEN to_char(t.data_vencimento + CAST(t.dias_protesto AS integer), 'dd/mm/yyyy') END data_protesto,"
               "       round(t.valor * coalesce(t.desconto, 0) / 100, 2) valor_desconto,"
               "       to_char(t.data_vencimento, 'DDD') || substr(to_char(t.data_vencimento, 'YYYY'), 4, 1) vencimento_juliano,"
               "       pkg_remessa.formata_codigo_cedente(t.codigo_banco, t.codigo_cedente || t.digito_cedente) codigo_cedente_formatado"
               "  FROM (SELECT tr.sequencial_titulo_receber, tr.data_emissao, tr.desconto, tr.data_desconto, tr.mora_diaria,"
               "               tr.seq_conta_correspondente, tr.banco_correspondente, tr.supplier_codigo_autorizacao,"
               "               tr.codigo_empresa_local empresa_local, coalesce(tr.situacao_aprovacao, 'A') situacao_aprovacao,"
               "               %1 numero_titulo, %1 numero_documento, b.numero_documento_boleto,"
               "               ec.impressao_vencimento_fat,"
               "               CASE WHEN CAST(:OPCAO_VALOR AS integer) = 2 THEN CAST(:DATA_BASE AS date)"
               "                    WHEN ec.impressao_vencimento_fat = 'O' THEN tr.data_vencimento_original"
               "                    ELSE tr.data_vencimento END data_vencimento,"
               "               coalesce(CASE CAST(:OPCAO_VALOR AS integer) WHEN 0 THEN tr.valor"
               "                  WHEN 1 THEN pkg_titulo_receber.valor_aberto(tr.sequencial_titulo_receber,"
               "                         CASE WHEN coalesce(tr.codigo_indice, 1) = 1 THEN CAST(brexa.sysdate() AS date)"
               "                              ELSE CAST(:DATA_BASE AS date) END)"
               "                  ELSE pkg_titulo_receber.valor_atualizado(tr.sequencial_titulo_receber, CAST(:DATA_BASE AS date))"
               "               END, 0) valor,"
               "               e.nome nome_cliente, e.tipo_pessoa tipo_inscricao, %2 cnpj_cliente,"
               "               coalesce(e.endereco_cobranca, e.endereco) endereco,"
               "               %3e.bairro_cobranca ELSE e.bairro END bairro,"
               "               regexp_replace(%3e.cep_cobranca ELSE e.cep END, '[^0-9]', '', 'g') cep,"
               "               %3e.cidade_cobranca ELSE e.cidade END cidade,"
               "               %3e.uf_cobranca ELSE e.uf END uf,"
               "               e.codigo_entidade || '/' || tr.codigo_representante codigo_cliente_representante,"
               "               e.codigo_entidade codigo_cliente, tr.codigo_representante codigo_agente,"
               "               tr.codigo_empresa, emp.cgc cnpj, emp.razao_social nome_empresa, emp.email_financeiro,"
               "               tr.codigo_banco, coalesce(bcr.local_pagamento, b.local_pagamento) local_pagamento,"
               "               ec.carteira, car.carteira_impressao, car.especie_boleto, car.dias_protesto,"
               "               coalesce(car.tipo_cobranca_carteira, 0) tipo_cobranca_carteira,"
               "               cc.nome_cedente, cc.nome_beneficiario, cc.imprime_endereco_cedente, cc.uso_banco_cobranca,"
               "               cc.imprime_digito_verificador, cc.nosso_numero_regra_padrao, cc.aceite_cobranca,"
               "               cc.codigo_empresa_banco, cc.identificacao_empresa_cobranca,"
               "               cc.sequencial_conta_corrente seq_conta_corrente_default, cc.numero_conta conta_corrente_default,"
               "               cc.digito digito_conta_corrente_default, cc.tipo_conta, cc.utiliza_cobrebemx,"
               "               cc.linha_digitavel_recib_pagador, coalesce(cc.cip, '000') cip,"
               "               CASE WHEN cc.imprime_endereco_cedente = 1"
               "                    THEN cc.endereco || ',' || cc.numero_endereco || ' - ' || cc.bairro || ' - ' || cc.cidade || ' - ' || cc.uf || ' - CEP: ' || cc.cep"
               "                    ELSE emp.endereco || ', ' || emp.numero || ' ' || emp.bairro END endereco_cedente,"
               "               coalesce(empc.cep || ' ' || empc.cidade || ' ' || empc.uf, emp.cep || ' ' || emp.cidade || ' ' || emp.uf) complemento_cedente,"
               "               CASE WHEN coalesce(b.tipo_numeracao_boleto, 'B') = 'B' THEN b.codigo_cedente ELSE cc.codigo_cedente END codigo_cedente,"
               "               CASE WHEN coalesce(b.tipo_numeracao_boleto, 'B') = 'B' THEN b.digito_cedente ELSE cc.digito_cedente END digito_cedente,"
               "               CASE WHEN tr.seq_conta_correspondente IS NOT NULL THEN ccr.imprime_sacador_avalista ELSE cc.imprime_sacador_avalista END imprime_sacador_avalista,"
               "               CASE WHEN tr.seq_conta_correspondente IS NOT NULL THEN ccr.sacador_avalista ELSE cc.sacador_avalista END sacador_avalista,"
               "               coalesce(CASE WHEN tr.seq_conta_correspondente IS NOT NULL THEN ccr.sacador_avalista_cnpj ELSE cc.sacador_avalista_cnpj END, emp.cgc) sacador_avalista_cnpj,"
               "               coalesce(CASE WHEN tr.seq_conta_correspondente IS NOT NULL THEN ccr.boleto_responsabilidade ELSE cc.boleto_responsabilidade END, 'B') boleto_responsabilidade,"
               "               ccp.codigo_convenio_pagamento,"
               "               cc.operacao_daycoval, cc.codigo_cedente_daycoval, cc.digito_cedente_daycoval,"
               "               ec.multa, ec.percentual_mora_diaria, ec.id_especie_cobranca,"
               "               coalesce(ec.nao_emite_boleto_faturamento, 0) nao_emite_boleto_faturamento,"
               "               coalesce(ec.tipo_identificador_boleto, 4) tipo_identificador_boleto,"
               "               coalesce(ec.cobranca_registrada, 1) cobranca_registrada,"
               "               CAST(0 AS numeric(15, 2)) desconto_abatimento,"
               "               %4 parcela, ns.nota_saida, ns.sequencial_nota_saida, ns.numero_pedido,"
               "               cc.nosso_numero_ini, cc.nosso_numero_fim, cc.prefixo_boleto, cc.quantidade_resta_msg, cc.flag_mensagem,"
               "               pv.valor_minimo_boleto, pv.taxa_adicional"
               "          FROM brexa_fin.titulo_receber tr"
               "          JOIN brexa_fin.especie_cobranca ec ON ec.id_especie_cobranca = tr.id_especie_cobranca AND ec.tipo = 'CO'"
               "          LEFT JOIN brexa_fin.banco b ON b.codigo_banco = tr.codigo_banco"
               "          LEFT JOIN brexa_fin.banco bcr ON bcr.codigo_banco = tr.banco_correspondente"
               "          LEFT JOIN brexa_fin.conta_corrente cc ON cc.sequencial_conta_corrente = coalesce(tr.sequencial_conta_corrente,"
               "               (SELECT d.sequencial_conta_corrente FROM brexa_fin.conta_corrente d"
               "                  JOIN brexa_fin.agencia da ON da.sequencial_agencia = d.sequencial_agencia"
               "                 WHERE da.codigo_banco = tr.codigo_banco AND d.conta_default = 1"
               "                 ORDER BY d.sequencial_conta_corrente LIMIT 1))"
               "          LEFT JOIN brexa_fin.conta_corrente ccr ON ccr.sequencial_conta_corrente = tr.seq_conta_correspondente"
               "          LEFT JOIN brexa_fin.conta_corrente ccp ON ccp.sequencial_conta_corrente = tr.sequencial_conta_corrente"
               "          LEFT JOIN brexa_fin.carteira_cobranca car ON car.codigo_banco = tr.codigo_banco AND car.carteira = ec.carteira"
               "          LEFT JOIN brexa_ven.entidade e ON e.id_entidade = tr.id_entidade"
               "          LEFT JOIN brexa_fis.empresa emp ON emp.codigo_empresa = tr.codigo_empresa"
               "          LEFT JOIN brexa_fis.empresa empc ON empc.codigo_empresa = cc.codigo_empresa"
               "          LEFT JOIN brexa_ven.parametros pv ON pv.codigo_empresa = tr.codigo_empresa"
               "          LEFT JOIN brexa_fin.parcela p ON p.sequencial_titulo_receber = tr.sequencial_titulo_receber"
               "%5"
               "         WHERE tr.data_baixa IS NULL"
               "           /*CRITERIO-00(I)*/ AND tr.sequencial_titulo_receber IN (SELECT numero FROM brexa.clausula_in WHERE chave = 10) /*CRITERIO-00(F)*/"
               "           /*CRITERIO-01(I)*/ AND ns.sequencial_nota_saida IN (SELECT numero FROM brexa.clausula_in WHERE chave = 9) /*CRITERIO-01(F)*/"
               "       ) t")
        .arg(documento, cnpjCliente, cobranca, parcela, avulso ? notaPorRelacao : notaPorPedido);
}

// Builds the e-mail data query in two forms. The run form reads every title of an array parameter,
// and DISTINCT ON with its ORDER BY keeps one row per title when a title relates to several
// invoices. The single form reads one title with LIMIT 1. The inner join on parametros means only
// titles of companies with enviar_email_boleto = 1 return a row.
QString TF_eDocImpressaoBoleto::SqlDadosEmail(bool rodada) {
    // The run's form reads every title of the run at once, one row per title.
    return QStringLiteral(
               "SELECT /*PRG# 9070*/ %1p.enviar_email_boleto, p.id_auto_texto, tx.assunto, tx.mensagem,"
               "       pn.id_processo_notificacao, pn.remetente_default,"
               "       e.id_entidade, e.nome razao_social, e.cnpj_cpf cliente_cnpj,"
               "       t.codigo_empresa, t.sequencial_titulo_receber,"
               "       emp.cgc empresa_cnpj, emp.razao_social empresa_razao_social, emp.endereco empresa_endereco,"
               "       emp.cep empresa_cep, emp.uf empresa_uf, emp.cidade empresa_cidade,"
               "       ns.nota_saida, t.data_vencimento"
               "  FROM brexa_fin.titulo_receber t"
               "  JOIN brexa_fin.parametros p ON p.codigo_empresa = t.codigo_empresa AND p.enviar_email_boleto = 1"
               "  LEFT JOIN brexa.auto_texto tx ON tx.id_auto_texto = p.id_auto_texto"
               "  LEFT JOIN brexa.processo_notificacao pn ON pn.id_processo_notificacao = tx.id_processo_notificacao"
               "  JOIN brexa_ven.entidade e ON e.id_entidade = t.id_entidade"
               "  JOIN brexa_fis.empresa emp ON emp.codigo_empresa = t.codigo_empresa"
               "  LEFT JOIN brexa_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber"
               "        AND r.sequencial_nota_saida IS NOT NULL"
               "  LEFT JOIN brexa_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida"
               "%2")
        .arg(rodada ? QStringLiteral("DISTINCT ON (t.sequencial_titulo_receber) ") : QString(),
             rodada ? QStringLiteral(" WHERE t.sequencial_titulo_receber = ANY (CAST(:TITULOS AS numeric[]))"
                                     " ORDER BY t.sequencial_titulo_receber")
                    : QStringLiteral(" WHERE t.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER"
                                     " LIMIT 1"));
}

// Creates the exit and laser-print buttons and all queries, owned by the dialog. FormCreate runs
// last because it copies the text of the two title queries built just before it.
TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(QWidget* parent) : framework::TFilter(parent) {
    setObjectName(QStringLiteral("F_eDocImpressaoBoleto"));
    setWindowTitle(tr("Detalhe Nota Faturada"));
    b_Sair = new QToolButton(this);
    b_Sair->setObjectName(QStringLiteral("b_Sair"));
    b_Sair->setText(tr("&Sair"));
    connect(b_Sair, &QToolButton::clicked, this, [this] { b_SairClick(); });
    B_ImpressaoLaser = new QToolButton(this);
    B_ImpressaoLaser->setObjectName(QStringLiteral("B_ImpressaoLaser"));
    B_ImpressaoLaser->setText(tr("&Impressão"));
    // The laser-print button starts hidden; B_ImpressaoLaserClick is reached only where something
    // shows or clicks it.
    B_ImpressaoLaser->hide();
    connect(B_ImpressaoLaser, &QToolButton::clicked, this, [this] { B_ImpressaoLaserClick(); });
    // B_OK and B_Cancela come from the TFilter base and may be null, so each is hidden and
    // disabled only when present.
    if (B_OK) {
        B_OK->hide();
        B_OK->setEnabled(false);
    }
    if (B_Cancela) {
        B_Cancela->hide();
        B_Cancela->setEnabled(false);
    }
    // Both title templates are built once. Each run copies one of them from the text FormCreate
    // saves, switches its criteria sections and reassigns the query's SQL.
    Q_Impressao_Boleto_Laser = consultaBoleto(this, "Q_Impressao_Boleto_Laser", SqlTitulosBoleto(false));
    Q_Impressao_Boleto_Avulsa_Laser = consultaBoleto(this, "Q_Impressao_Boleto_Avulsa_Laser", SqlTitulosBoleto(true));
    Q_Parametros = consultaBoleto(this, "Q_Parametros", QStringLiteral(
        "SELECT /*PRG# 9070*/ valor_minimo_boleto, taxa_adicional, desconto_abatimento_boleto"
        "  FROM brexa_ven.parametros WHERE codigo_empresa = :codigo_empresa"));
    Q_ParametrosFinanceiro = consultaBoleto(this, "Q_ParametrosFinanceiro", QStringLiteral(
        "SELECT /*PRG# 9070*/ imprime_comprovante_entrega, caminho_imagens_cobrebemx"
        "  FROM brexa_fin.parametros WHERE codigo_empresa = :CODIGO_EMPRESA"));
    // Under METODO_E the local company 1 is read as company 3 and 2 as company 4; other codes, and
    // every code under other methods, read their own company row.
    Q_DadosCedente = consultaBoleto(this, "Q_DadosCedente", QStringLiteral(
        "SELECT /*PRG# 9070*/ e.razao_social cedente, e.cgc, e.endereco, e.cep, e.bairro, e.cidade, e.uf"
        "  FROM brexa_fis.empresa e"
        " WHERE e.codigo_empresa = CASE WHEN (SELECT calculo_faturamento FROM brexa.config_brexa LIMIT 1) = 'METODO_E'"
        "                               THEN CASE CAST(:EMPRESA AS numeric) WHEN 1 THEN 3 WHEN 2 THEN 4"
        "                                    ELSE CAST(:EMPRESA AS numeric) END"
        "                               ELSE CAST(:EMPRESA AS numeric) END"));
    // Takes the account's observation and placeholder flag when the account uses its own
    // observation, else the bank's observation with flag 0. The left join still returns the bank's
    // row when the account is not found.
    Q_Observacao_Banco = consultaBoleto(this, "Q_Observacao_Banco", QStringLiteral(
        "SELECT /*PRG# 9070*/ CASE WHEN c.utiliza_observacao_boleto = 1 THEN c.observacao_boleto"
        "                         ELSE b.observacao_boleto END observacao_boleto,"
        "       CASE WHEN c.utiliza_observacao_boleto = 1 THEN coalesce(c.gerar_obs_padrao_variaveis, 0)"
        "            ELSE 0 END gerar_obs_padrao_variaveis"
        "  FROM brexa_fin.banco b"
        "  LEFT JOIN brexa_fin.conta_corrente c ON c.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE"
        " WHERE b.codigo_banco = :BANCO"));
    // One row with the agency and account of the default account plus those of the correspondent
    // account. The correspondent columns are null when SEQ_CONTA_CORRESPONDENTE is null or matches
    // nothing.
    Q_AgenciaBoleto = consultaBoleto(this, "Q_AgenciaBoleto", QStringLiteral(
        "SELECT /*PRG# 9070*/ a.codigo_agencia codigo_agencia_default, a.digito_agencia digito_agencia_default,"
        "       c.numero_conta numero_conta_default, c.digito digito_conta_default, c.prefixo_boleto prefixo_boleto_default,"
        "       ar.codigo_agencia codigo_agencia_correspondente, ar.digito_agencia digito_agencia_correspondente,"
        "       cr.numero_conta numero_conta_correspondente, cr.digito digito_conta_correspondente,"
        "       cr.prefixo_boleto prefixo_boleto_correspondente, a.posto_agencia"
        "  FROM brexa_fin.conta_corrente c"
        "  JOIN brexa_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia"
        "  LEFT JOIN brexa_fin.conta_corrente cr ON cr.sequencial_conta_corrente = :SEQ_CONTA_CORRESPONDENTE"
        "  LEFT JOIN brexa_fin.agencia ar ON ar.sequencial_agencia = cr.sequencial_agencia"
        " WHERE c.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE"));
    qryDadosEmail = consultaBoleto(this, "qryDadosEmail", SqlDadosEmail(false));
    qryDadosEmailRodada = consultaBoleto(this, "qryDadosEmailRodada", SqlDadosEmail(true));
    // Only the entity's finance addresses ('FI'), in the order they were registered.
    // EmailsDaEntidade joins them with ';'.
    qryEntidade = consultaBoleto(this, "qryEntidade", QStringLiteral(
        "SELECT /*PRG# 9070*/ m.email FROM brexa_ven.entidade_email m"
        " WHERE m.id_entidade = :ID_ENTIDADE AND m.tipo_mail = 'FI' AND m.email IS NOT NULL"
        " ORDER BY m.id_entidade_email"));
    // Invoices listed under key 8, limited to the permitted companies. A relation by invoice shows
    // the title's value as the bill's amount; a relation by order shows the invoice total. Rows
    // are ordered by customer, invoice and due date, the order of the printed pages.
    Q_Duplicata = consultaBoleto(this, "Q_Duplicata", QStringLiteral(
        "SELECT /*PRG# 9070*/ x.*, '**' || brexa.extenso(x.valor_duplicata) || '**' valor_extenso FROM ("
        "SELECT emp.razao_social empresa, emp.endereco || ', ' || emp.numero endereco_empresa, emp.bairro bairro_empresa,"
        "       emp.cidade || '-' || emp.uf || '             Fone ' || emp.telefone cidade_fone_empresa,"
        "       'Insc. CNPJ: ' || emp.cgc || '             Insc. Est.: ' || emp.inscricao_estadual cnpj_insc_empresa,"
        "       ns.nota_saida numero_fatura, ns.valor_total valor_fatura, t.numero_titulo numero_duplicata,"
        "       CASE WHEN r.sequencial_nota_saida = ns.sequencial_nota_saida THEN t.valor ELSE ns.valor_total END valor_duplicata,"
        "       t.data_emissao, t.data_vencimento, t.desconto, t.data_desconto,"
        "       e.nome sacado, e.endereco, e.cidade, e.uf, e.cep, brexa.formata_cnpj(e.cnpj_cpf) cnpj, e.inscricao_estadual,"
        "       ns.sequencial_nota_saida, emp.logotipo,"
        "       'Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à '"
        "       || emp.razao_social || '., ou à sua ordem na praça e vencimento acima indicados.' mensagem,"
        "       t.sequencial_titulo_receber"
        "  FROM brexa_fin.titulo_receber t"
        "  JOIN brexa_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca"
        "  JOIN brexa_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber"
        "  JOIN brexa_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida"
        "       OR (r.sequencial_nota_saida IS NULL AND ns.numero_pedido = r.numero_pedido)"
        "  JOIN brexa_fis.empresa emp ON emp.codigo_empresa = t.codigo_empresa"
        "  LEFT JOIN brexa_ven.entidade e ON e.id_entidade = t.id_entidade"
        " WHERE ns.sequencial_nota_saida IN (SELECT numero FROM brexa.clausula_in WHERE chave = 8)"
        "   AND t.codigo_empresa IN (SELECT codigo_empresa FROM brexa.empresas_permitidas)"
        ") x ORDER BY x.sacado, x.numero_fatura, x.data_vencimento"));
    FormCreate();
}

TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto() = default;

// Resets the dialog's state and reads the three configuration values once per dialog. A change to
// them during the dialog's life is not seen.
void TF_eDocImpressaoBoleto::FormCreate() {
    m_avisoEnderecoExibido = false;
    Empresa = 0;
    ID_SERASA_PEFIN_ITEM = 0;
    Imprimir = 1;
    Faturamento = 0;
    // The query texts as built in the constructor; GerarBoleto and B_ImpressaoLaserClick rewrite
    // copies of them, leaving these untouched.
    sql_boleto_laser = Q_Impressao_Boleto_Laser->sql().text();
    sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser->sql().text();
    Metodo_Faturamento = core::LeConfiguracao(QStringLiteral("calculo_faturamento")).toString();
    Calculo_Mora = core::LeConfiguracao(QStringLiteral("calculo_mora")).toString();
    Calculo_Multa = core::LeConfiguracao(QStringLiteral("calculo_multa")).toString();
}

void TF_eDocImpressaoBoleto::b_SairClick() {
    close();
}

// Writes to the attached log only; without one the text is dropped. Callers that must always show
// a warning test Log and fall back to MessageDlg.
void TF_eDocImpressaoBoleto::exibeLog(const QString& texto, const QColor& cor) {
    if (Log) Log->exibirLog(texto, cor);
}

// Leaves Q_AgenciaBoleto open on the current title's default and correspondent accounts.
// AgenciaDoTitulo reads it as it stands while open, and PreencheTitulo closes it after reading.
void TF_eDocImpressaoBoleto::AbreAgenciaBoleto() {
    const db::Query* q = Q_Impressao_Boleto_Laser;
    Q_AgenciaBoleto->close();
    Q_AgenciaBoleto->paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(q->fieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).value());
    Q_AgenciaBoleto->paramByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).setValue(q->fieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).value());
    Q_AgenciaBoleto->open();
}

// Gives the agency data of the current title. If Q_AgenciaBoleto is already open, as after
// AbreAgenciaBoleto on the component and direct-print roads, it reads that row. Otherwise it uses
// a per-run cache keyed by default and correspondent account, opening the query only on a miss.
TF_eDocImpressaoBoleto::AgenciaBoleto TF_eDocImpressaoBoleto::AgenciaDoTitulo() {
    const auto le = [this] {
        const db::Query* a = Q_AgenciaBoleto;
        AgenciaBoleto r;
        // No row means existe false with every text empty, and PreencheTitulo then leaves the
        // engine's agency fields at their defaults.
        r.existe = !a->isEmpty();
        if (!r.existe) return r;
        r.codigo = textoDe(a, "CODIGO_AGENCIA_DEFAULT");
        r.digito = textoDe(a, "DIGITO_AGENCIA_DEFAULT");
        r.codigoCorrespondente = textoDe(a, "CODIGO_AGENCIA_CORRESPONDENTE");
        r.digitoCorrespondente = textoDe(a, "DIGITO_AGENCIA_CORRESPONDENTE");
        r.contaCorrespondente = textoDe(a, "NUMERO_CONTA_CORRESPONDENTE");
        r.digitoContaCorrespondente = textoDe(a, "DIGITO_CONTA_CORRESPONDENTE");
        r.posto = textoDe(a, "POSTO_AGENCIA");
        return r;
    };
    // A road that opened the agency itself reads it as it stands.
    if (Q_AgenciaBoleto->active()) return le();
    const db::Query* q = Q_Impressao_Boleto_Laser;
    // The key joins both account numbers, so account 12 without a correspondent keys as "12|" and
    // with correspondent 30 as "12|30".
    const QString chave = textoDe(q, "SEQ_CONTA_CORRENTE_DEFAULT") + QLatin1Char('|') + textoDe(q, "SEQ_CONTA_CORRESPONDENTE");
    const auto achada = m_agencias.constFind(chave);
    if (achada != m_agencias.constEnd()) return *achada;
    AbreAgenciaBoleto();
    const AgenciaBoleto r = le();
    // Cached rows include missing ones (existe false), so an account without agency is not queried
    // again within the run.
    m_agencias.insert(chave, r);
    return r;
}

// Reads the observation for a bank and account once per run, keyed by "bank|account". The returned
// reference points into m_observacoes and should be used before the next call, as a later insert
// can move the hash's entries.
const TF_eDocImpressaoBoleto::ObservacaoBanco& TF_eDocImpressaoBoleto::ObservacaoDoBanco(const QVariant& banco,
                                                                                        const QVariant& conta) {
    const QString chave = banco.toString() + QLatin1Char('|') + conta.toString();
    const auto achada = m_observacoes.constFind(chave);
    if (achada != m_observacoes.constEnd()) return *achada;
    Q_Observacao_Banco->close();
    Q_Observacao_Banco->paramByName(QStringLiteral("BANCO")).setValue(banco);
    Q_Observacao_Banco->paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(conta);
    Q_Observacao_Banco->open();
    ObservacaoBanco r;
    r.existe = !Q_Observacao_Banco->isEmpty();
    if (r.existe) {
        // nula separates a null observation from an empty one: PreencheTitulo skips the
        // observation only when there is no row or the column is null, so empty text still adds
        // its lines.
        r.nula = nuloEm(Q_Observacao_Banco, "OBSERVACAO_BOLETO");
        r.texto = textoDe(Q_Observacao_Banco, "OBSERVACAO_BOLETO");
        r.gerarVariaveis = inteiroDe(Q_Observacao_Banco, "GERAR_OBS_PADRAO_VARIAVEIS");
    }
    // The query is closed right away; the values live on in the cache, so later reads never depend
    // on the query's cursor.
    Q_Observacao_Banco->close();
    return *m_observacoes.insert(chave, r);
}

// The plain entry: face value (option 0), today as reference date, no justification, no forced
// regeneration. The origin and operation letters come from the caller's context through
// LetrasOperacao.
bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel) {
    const OrigemOperacao letras = LetrasOperacao(Operacao, Contexto);
    return GerarBoleto(letras.Origem, letras.Operacao, 0, QDate::currentDate(), QString(), false, Enviar,
                       SomenteLinhaDigitavel);
}

// True when at least one slip row exists for the title, whatever its content. Used only when the
// send-only-if-missing parameter is 1.
bool TF_eDocImpressaoBoleto::BoletoArmazenado(double SequencialTitulo) {
    db::Query q;
    q.setSQL(QStringLiteral("SELECT /*PRG# 9070*/ count(1) n FROM brexa_fin.titulo_receber_boleto"
                            " WHERE sequencial_titulo_receber = :TITULO"));
    q.paramByName(QStringLiteral("TITULO")).setAsFloat(SequencialTitulo);
    q.open();
    return q.fieldByName(QStringLiteral("n")).asInteger() > 0;
}

// This form passes no out-parameter, so a stored slip lacking the title's digitable line is still
// written out and opened like any other.
QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo) {
    return carregarBoleto(SequencialTitulo, nullptr);
}

// Writes the title's newest stored slip, by creation date then id, to the private temporary folder
// and returns its path, or empty. When nossoNumeroMeioGravado is given and the title has neither
// digitable line nor registration id, it returns empty and hands back the title's bank number, so
// GerarBoleto rebuilds the slip under that number.
QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo, QString* nossoNumeroMeioGravado) {
    db::Query q;
    // With the slip, whether the title holds its digitable line: a slip of this run stored
    // without it (a session lost between the two writes, before they were one unit) is half a
    // slip. A slip the registration service stored leaves the line to the service.
    q.setSQL(QStringLiteral("SELECT /*PRG# 9070*/ b.boleto_impresso, b.nome_arquivo,"
                            "       CASE WHEN t.linha_digitavel_boleto IS NULL AND t.id_integracao_plugboleto IS NULL"
                            "            THEN 1 ELSE 0 END sem_linha, t.numero_titulo_banco"
                            "  FROM brexa_fin.titulo_receber_boleto b"
                            "  LEFT JOIN brexa_fin.titulo_receber t ON t.sequencial_titulo_receber = b.sequencial_titulo_receber"
                            " WHERE b.sequencial_titulo_receber = :TITULO"
                            " ORDER BY b.data_criacao DESC, b.id_titulo_receber_boleto DESC LIMIT 1"));
    q.paramByName(QStringLiteral("TITULO")).setAsFloat(SequencialTitulo);
    q.open();
    // No stored row returns empty, which GerarBoleto takes as "generate a new slip".
    if (q.isEmpty()) return QString();
    if (nossoNumeroMeioGravado && q.fieldByName(QStringLiteral("sem_linha")).asInteger() == 1) {
        *nossoNumeroMeioGravado = q.fieldByName(QStringLiteral("numero_titulo_banco")).asString();
        return QString();
    }
    const QByteArray pdf = q.fieldByName(QStringLiteral("boleto_impresso")).asBytes();
    const QString nomeGravado = q.fieldByName(QStringLiteral("nome_arquivo")).asString();
    q.close();
    // Only bytes starting with the PDF header are written. Anything else is warned about and
    // returns empty, so in GerarBoleto the title is generated again with a newly drawn number.
    if (!pdf.startsWith("%PDF-")) {
        MessageDlg(tr("O boleto armazenado do título %1 não é um arquivo PDF e não será aberto.")
                       .arg(QString::number(SequencialTitulo, 'f', 0)),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        return QString();
    }
    try {
        QString nome = nomeArquivoSeguro(nomeGravado);
        // Fallback name when the stored one cleans to nothing: "Tit", the title number, the
        // fourteen digits of the current date and time, and ".pdf". Title 4521 gives "Tit4521"
        // followed by those digits.
        if (nome.isEmpty()) {
            QString digitos;
            for (const QChar c : QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")))
                if (c.isDigit()) digitos += c;
            nome = QStringLiteral("Tit") + QString::number(SequencialTitulo, 'f', 0) + digitos + QStringLiteral(".pdf");
        }
        const QString caminho = QDir(PastaTemporariaPrivada()).filePath(nome);
        // QSaveFile writes to a temporary file and renames it on commit, so a slip cut short never
        // appears under the final name. A failed open or commit returns empty.
        QSaveFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly)) return QString();
        arquivo.write(pdf);
        if (!arquivo.commit()) return QString();
        return caminho;
    } catch (const std::runtime_error&) {
        return QString();
    }
}

// Draws the title's nosso número with the database procedure, then reads the number stored on the
// title together with the range of the bank and account in one query. When a homologation is
// requested, the same query also reads it for the correspondent account if any, else the default
// account. Returns empty when the title row is not found; the range check sets *foraDaFaixa.
QString TF_eDocImpressaoBoleto::GeraNossoNumeroTitulo(bool* foraDaFaixa, HomologacaoLida* homologacao) {
    const db::Query* q = Q_Impressao_Boleto_Laser;
    db::Database* banco = q->database();
    const QVariant titulo = q->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value();
    // One statement: a transaction of its own, or inside an open transaction a savepoint of the
    // layer's, so the caller's work stays the caller's to commit.
    db::Params p;
    p.add(QStringLiteral("p_sequencial_titulo_receber")).setValue(titulo);
    banco->execute(QStringLiteral("CALL pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber)"), p);
    // The number drawn and the range it came from, read together; with the homologation of
    // the slip's account when the slip will be checked.
    const bool correspondente = !Banco_Correspondente.isNull();
    // The range subquery is joined with ON 1 = 1 as a LEFT JOIN, so the title row comes back even
    // when no range row exists, with the range columns null.
    const QString deTitulo = QStringLiteral("brexa_fin.titulo_receber t LEFT JOIN (") + SqlFaixaNossoNumero() +
                             QStringLiteral(") f ON 1 = 1");
    const QString doTitulo = QStringLiteral("t.sequencial_titulo_receber = :TITULO");
    db::Query lido;
    if (homologacao) {
        lido.setSQL(SqlLeHomologacaoBoleto(QStringLiteral("/*PRG# 9070*/ t.numero_titulo_banco, f.*"), deTitulo, doTitulo));
        const db::Field& contaCorrespondente = q->fieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
        lido.paramByName(QStringLiteral("CONTA")).setValue(
            contaCorrespondente.isNull() ? q->fieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).value()
                                         : contaCorrespondente.value());
        lido.paramByName(QStringLiteral("ESPECIE")).setValue(q->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).value());
    } else {
        lido.setSQL(QStringLiteral("SELECT /*PRG# 9070*/ t.numero_titulo_banco, f.* FROM ") + deTitulo +
                    QStringLiteral(" WHERE ") + doTitulo);
    }
    lido.paramByName(QStringLiteral("TITULO")).setValue(titulo);
    // The range belongs to the correspondent bank and its account when the title has one, else to
    // the title's bank and default account; the same account goes to the range check.
    lido.paramByName(QStringLiteral("CODIGO_BANCO")).setValue(correspondente ? Banco_Correspondente : QVariant(Codigo_Banco));
    const QVariant conta = q->fieldByName(correspondente ? QStringLiteral("SEQ_CONTA_CORRESPONDENTE")
                                                         : QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).value();
    lido.paramByName(QStringLiteral("SEQ_NUMERO_CONTA")).setValue(conta);
    lido.open();
    const QString numero = lido.isEmpty() ? QString() : lido.fieldByName(QStringLiteral("numero_titulo_banco")).asString();
    // Taken from the same row as the number, so the homologation matches the draw it came with.
    if (homologacao) *homologacao = HomologacaoDe(lido);
    if (foraDaFaixa) VerificaFaixaNossoNumeroLida(lido, conta, foraDaFaixa);
    return numero;
}

namespace {

// The stored slip and the title's digitable line stand or fall together: one statement, so a
// session lost on the way leaves neither (inside the caller's transaction the layer's
// savepoint, committing nothing of the caller's). Its two parts, the slip's row as a WITH part
// and the title's line after it.
const char* kBoletoGravado =
    "boleto AS ("
    "INSERT /*PRG# 9070*/ INTO brexa_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber,"
    "  nome_arquivo, boleto_impresso, usuario_criacao, data_criacao, origem, valor_boleto, linha_instrucao_1,"
    "  linha_instrucao_2, linha_instrucao_3, linha_instrucao_4, linha_instrucao_5, linha_instrucao_6,"
    "  linha_instrucao_7, linha_instrucao_8, mensagem_completa, justificativa)"
    " VALUES (nextval('brexa_fin.sq_titulo_receber_boleto'), :TITULO, :NOME, :BOLETO, upper(session_user),"
    "  brexa.sysdate(), :ORIGEM, :VALOR, :L1, :L2, :L3, :L4, :L5, :L6, :L7, :L8, :MENSAGEM, :JUSTIFICATIVA)"
    " RETURNING sequencial_titulo_receber)";
// The update finds its title through the RETURNING of the insert's WITH part, so it touches only
// the title whose slip row was just inserted. If the insert fails, the whole statement fails and
// the line is not written.
const char* kLinhaDoTitulo =
    "UPDATE /*PRG# 9070*/ brexa_fin.titulo_receber SET linha_digitavel_boleto = :LINHA"
    " WHERE sequencial_titulo_receber = (SELECT sequencial_titulo_receber FROM boleto)";

// Reads the whole PDF before any database write, so a slip file that cannot be read raises EgbErro
// naming the path and stores nothing.
QByteArray leBoletoGerado(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EgbErro(TF_eDocImpressaoBoleto::tr("Não foi possível ler o boleto gerado %1.").arg(caminho));
    return arquivo.readAll();
}

} // namespace

// Fills the parameters shared by the plain and the e-mail statements. NOME is the bare file name,
// MENSAGEM the messages joined by newlines, and L1 to L8 take linhas.value(i), which gives an
// empty string when fewer than eight lines exist.
void TF_eDocImpressaoBoleto::ParametrosBoletoGerado(db::Params& p, const QByteArray& bytes, const QString& caminho,
                                                    const QString& Origem, const QStringList& mensagens,
                                                    const QStringList& linhas, const QString& linhaDigitavel,
                                                    const QString& Justificativa, const QVariant& valor,
                                                    double titulo) {
    p.add(QStringLiteral("TITULO")).setAsFloat(titulo);
    p.add(QStringLiteral("NOME")).setAsString(QFileInfo(caminho).fileName());
    p.add(QStringLiteral("BOLETO")).setAsBlob(bytes);
    p.add(QStringLiteral("LINHA")).setAsString(linhaDigitavel);
    p.add(QStringLiteral("ORIGEM")).setAsString(Origem);
    p.add(QStringLiteral("VALOR")).setValue(valor);
    p.add(QStringLiteral("MENSAGEM")).setAsString(mensagens.join(QLatin1Char('\n')));
    p.add(QStringLiteral("JUSTIFICATIVA")).setAsString(Justificativa);
    for (int i = 0; i < 8; ++i)
        p.add(QStringLiteral("L%1").arg(i + 1)).setAsString(linhas.value(i));
}

// Stores a generated slip. For a receivable title (ID_SERASA_PEFIN_ITEM 0), one WITH statement
// inserts the slip row and sets the title's digitable line. Otherwise the item named by
// ID_SERASA_PEFIN_ITEM is updated with file, line, eight lines and payment place, and no title
// slip row is written.
void TF_eDocImpressaoBoleto::GravaBoletoGerado(const QString& caminho, const QString& Origem,
                                               const QStringList& mensagens, const QString& localPagamento,
                                               const QStringList& linhas, const QString& linhaDigitavel,
                                               const QString& Justificativa, const QVariant& valor, double titulo) {
    const QByteArray bytes = leBoletoGerado(caminho);
    db::Query q;
    if (ID_SERASA_PEFIN_ITEM == 0) {
        db::Params p;
        ParametrosBoletoGerado(p, bytes, caminho, Origem, mensagens, linhas, linhaDigitavel, Justificativa, valor,
                               titulo);
        // q serves only to reach the connection; the text run is "WITH boleto AS (INSERT …) UPDATE
        // …" with the parameters from ParametrosBoletoGerado.
        q.database()->execute(QStringLiteral("WITH ") + QString::fromLatin1(kBoletoGravado) + QLatin1Char(' ') +
                                  QString::fromLatin1(kLinhaDoTitulo),
                              p);
        return;
    }
    q.setSQL(QStringLiteral(
        "UPDATE /*PRG# 9070*/ brexa_fin.serasa_pefin_item SET boleto_impresso = :BOLETO, nome_arquivo = :NOME,"
        "       linha_digitavel = :LINHA, linha_instrucao_1 = :L1, linha_instrucao_2 = :L2, linha_instrucao_3 = :L3,"
        "       linha_instrucao_4 = :L4, linha_instrucao_5 = :L5, linha_instrucao_6 = :L6, linha_instrucao_7 = :L7,"
        "       linha_instrucao_8 = :L8, local_pagamento = :LOCAL"
        " WHERE id_serasa_pefin_item = :ID"));
    q.paramByName(QStringLiteral("ID")).setAsFloat(ID_SERASA_PEFIN_ITEM);
    q.paramByName(QStringLiteral("LINHA")).setAsString(linhaDigitavel);
    // The payment place is stored cut to 70 characters, the width GeraBoletoTitulo also uses.
    q.paramByName(QStringLiteral("LOCAL")).setAsString(localPagamento.left(70));
    q.paramByName(QStringLiteral("NOME")).setAsString(QFileInfo(caminho).fileName());
    q.paramByName(QStringLiteral("BOLETO")).setAsBlob(bytes);
    for (int i = 0; i < 8; ++i)
        q.paramByName(QStringLiteral("L%1").arg(i + 1)).setAsString(linhas.value(i));
    q.execSQL();
}

// Stores the slip, the title's digitable line and the slip's e-mail in one statement. True means
// all three were written. False means nothing was written, and GeraBoletoTitulo then stores the
// slip through GravaBoletoGerado and sends the e-mail separately.
bool TF_eDocImpressaoBoleto::GravaBoletoComEnvio(const QString& caminho, const QString& Origem,
                                                 const QStringList& mensagens, const QStringList& linhas,
                                                 const QString& linhaDigitavel, const QString& Justificativa,
                                                 const QVariant& valor, double titulo) {
    // Only within a run, whose e-mail data are at hand, and only a slip of a title whose e-mail
    // goes: every other case (and its warnings) takes the road of the slip, then its e-mail.
    if (ID_SERASA_PEFIN_ITEM != 0 || !m_dadosEmailDaRodada) return false;
    // No e-mail data for the title in the run's cache means false without any write.
    std::optional<DadosEmailBoleto> lidos = DadosEmailDoTitulo(titulo);
    if (!lidos) return false;
    DadosEmailBoleto dados = *lidos;
    dados.Destinatarios = EmailsDaEntidade(dados.IdEntidade).join(QLatin1Char(';'));
    // A missing recipient or sender returns false, so the separate road writes the slip and
    // GerarNotificacaoEnvioBoleto logs what is missing.
    if (dados.Destinatarios.trimmed().isEmpty() || dados.Remetente.trimmed().isEmpty()) return false;
    dados.Anexo = caminho;
    QFile arquivo(caminho);
    // A slip file that cannot be opened returns false; GravaBoletoGerado then raises its own error
    // naming the path.
    if (!arquivo.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = arquivo.readAll();
    arquivo.close();
    const std::shared_ptr<framework::TNotificacoes> n = MontaNotificacaoBoleto(dados);
    const std::vector<const framework::TAnexo*> anexos = framework::TF_Notify::AnexosQueVao(*n);
    // The slip's e-mail goes with the slip just written (its only file).
    std::vector<QByteArray> conteudos(anexos.size(), bytes);
    db::Params p;
    ParametrosBoletoGerado(p, bytes, caminho, Origem, mensagens, linhas, linhaDigitavel, Justificativa, valor, titulo);
    framework::TF_Notify::ParametrosNotificacao(*n, anexos, conteudos, p);
    // The two parts become "boleto AS (INSERT …), linha AS (UPDATE …)", which SqlNotificacao
    // places in front of the notification's own parts, one per attachment.
    const QString partes = QString::fromLatin1(kBoletoGravado) + QStringLiteral(", linha AS (") +
                           QString::fromLatin1(kLinhaDoTitulo) + QLatin1Char(')');
    db::Query q;
    try {
        q.database()->execute(framework::TF_Notify::SqlNotificacao(int(anexos.size()), partes), p);
    } catch (const db::DatabaseError& e) {
        // A lost session leaves neither and is told; a refusal goes the separate road, where the
        // clerk is told which of the two the server refused.
        if (e.isConnectionLost()) throw;
        // Any database error other than a lost connection returns false; the slip and e-mail are
        // then tried again separately.
        return false;
    }
    return true;
}

// Runs the slip generation for a set of titles and returns false when any title failed, while
// going on with the others. Origin "A" reads the titles of the invoices under key 9, any other
// origin those under key 10. Operation "N" resends the e-mail of a stored slip. regerar draws new
// slips except for titles with a supplier authorization code.
bool TF_eDocImpressaoBoleto::GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor,
                                         const QDate& DataBase, const QString& Justificativa, bool regerar,
                                         bool Enviar, bool SomenteLinhaDigitavel) {
    bool resultado = true;
    QStringList mesclar;
    FlagsTitulo flags;
    db::Query* q = Q_Impressao_Boleto_Laser;
    q->close();
    // The query's SQL is replaced below; clearing it first leaves no text of an earlier run in
    // place.
    q->sql().clear();
    VDivergenciaHomologacao = false;
    // Agencies and observations are read once per account for the run, a customer's addresses
    // once per customer.
    m_agencias.clear();
    m_observacoes.clear();
    m_emails.clear();
    m_dadosEmail.clear();
    m_dadosEmailDaRodada = false;
    // m_emRodada makes EmailsDaEntidade cache addresses. The scope guard clears it, the e-mail
    // data and their flag on every exit, including Abort and exceptions.
    m_emRodada = true;
    const auto fimDaRodada = qScopeGuard([this] {
        m_emRodada = false;
        m_dadosEmailDaRodada = false;
        m_dadosEmail.clear();
    });
    // Both criteria sections are first switched off, then only the one of the origin is switched
    // back on. Origin "A" orders by invoice and title, so a customer's slips of one invoice stay
    // together in the merged file.
    QString sql = UsaTemplateAvulso(Contexto) ? sql_boleto_avulso : sql_boleto_laser;
    const QStringList secoes{QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")};
    sql = core::AlternaSecoesTexto(sql, secoes, false);
    if (Origem == QLatin1String("A"))
        sql = core::AlternaSecoesTexto(sql, {QStringLiteral("CRITERIO-01")}, true) +
              QStringLiteral(" ORDER BY t.nota_saida, t.sequencial_titulo_receber ");
    else
        sql = core::AlternaSecoesTexto(sql, {QStringLiteral("CRITERIO-00")}, true) +
              QStringLiteral(" ORDER BY t.sequencial_titulo_receber ");
    q->setSQL(sql);
    q->paramByName(QStringLiteral("DATA_BASE")).setAsDate(DataBase);
    q->paramByName(QStringLiteral("OPCAO_VALOR")).setAsInteger(OpcaoValor);
    q->open();
    // The first positioning is needed before ExigeBancoEConta, which walks from the current row to
    // the end.
    q->first();
    if (q->isEmpty()) {
        MessageDlg(tr("Não há boletos a serem impressos!"), MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    // Every title is checked before any is generated: a later title without bank or account would
    // otherwise stop the run after earlier slips were stored and e-mailed.
    ExigeBancoEConta(q, true);
    // Reads the e-mail data of every title in one query. This moves the cursor to the end, which
    // is why the next line returns to the first title.
    if (Enviar) LeDadosEmailDaRodada(q);
    q->first();
    // The company parameters and beneficiary data are read once, from the first title, and serve
    // every title of the run.
    Q_ParametrosFinanceiro->close();
    Q_ParametrosFinanceiro->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_ParametrosFinanceiro->open();
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setValue(q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_Parametros->open();
    Q_DadosCedente->close();
    Q_DadosCedente->paramByName(QStringLiteral("EMPRESA")).setValue(q->fieldByName(QStringLiteral("EMPRESA_LOCAL")).value());
    Q_DadosCedente->open();

    for (; !q->eof(); q->next()) {
        const double titulo = q->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
        // A title that is not approved ("A", null counts as approved) stops the whole run, unless
        // only the digitable line is wanted.
        if (textoDe(q, "SITUACAO_APROVACAO") != QLatin1String("A") && !SomenteLinhaDigitavel) {
            MessageDlg(tr("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!"),
                       MsgDlgType::Error, MsgDlgBtn::OK);
            throw Abort();
        }
        // The stored slip is counted only when the send-only-if-missing parameter is 1; otherwise
        // armazenado is false without a query.
        const bool armazenado = FEnviaBoletoApenasSeNaoExistir == 1 && BoletoArmazenado(titulo);
        // The flags carry from title to title: FlagsDoTitulo receives what the previous title
        // left, so an earlier title can affect the merged print of the run.
        flags = FlagsDoTitulo(flags, Origem, Enviar, inteiroDe(q, "NAO_EMITE_BOLETO_FATURAMENTO"),
                              FEnviaBoletoApenasSeNaoExistir, armazenado);
        // Cleared per title, so a title without agency or observation does not pass the previous
        // title's values to the homologation check.
        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();
        // A regeneration request is ignored for titles with a supplier authorization code: their
        // stored slip is reused as usual.
        const bool regera = regerar && textoDe(q, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty();
        QString caminho;
        bool gerar = true;
        QString nossoNumeroMeioGravado;
        if (!regera) {
            // An empty path with nossoNumeroMeioGravado filled means a half slip, rebuilt below
            // under that number. An empty path without it means no usable stored slip, so a new
            // number is drawn.
            caminho = carregarBoleto(titulo, &nossoNumeroMeioGravado);
            if (!caminho.isEmpty()) {
                gerar = false;
                // Resending a stored slip: if its e-mail fails, the run reports failure and the
                // merged print is cancelled.
                if (Operacao == QLatin1String("N")) {
                    if (!GerarNotificacaoEnvioBoleto(titulo, flags.Envia)) {
                        resultado = false;
                        flags.Imprime = false;
                    }
                }
            }
        }
        // Half a slip is made whole: the slip again, under the nosso número it was drawn with,
        // stored with its digitable line.
        if (gerar && !GeraBoletoTitulo(Origem, OpcaoValor, Justificativa, flags, caminho, nossoNumeroMeioGravado)) {
            // A homologation divergence clears the path, so a file written for that title is not
            // merged. Other failures keep any path, and with origin "A" they cancel the merged
            // print.
            if (VDivergenciaHomologacao) caminho.clear();
            resultado = false;
            if (Origem == QLatin1String("A") && !VDivergenciaHomologacao) flags.Imprime = false;
        }
        // Only titles whose flags list them and that have a file (stored or just written) join the
        // merge. A title printed by the outside component has no path.
        if (flags.Lista && !caminho.isEmpty()) mesclar << caminho;
    }
    // The merge runs only when the flags ask for it and the dialog is not in invoicing mode
    // (Faturamento 0). Its result is combined with the titles' results.
    if (flags.Imprime && Faturamento == 0) resultado = ImprimeBoletosGerados(mesclar) && resultado;
    return resultado;
}

// Fills the slip engine's title from the current row of the title query and the dialog's company
// queries. It relies on Codigo_Banco, Banco_Correspondente and NumeroBoletoTitulo being set for
// this title, and leaves m_observacaoTitulo, V_PostoAgencia, V_DadosAgenciaBoleto and
// V_ObservacaoBoleto for the homologation check and the stored lines.
void TF_eDocImpressaoBoleto::PreencheTitulo(int OpcaoValor) {
    const db::Query* q = Q_Impressao_Boleto_Laser;
    TgbTitulo& b = gbBoleto;
    // Each title starts from the dialog's design values, so nothing of the previous title stays.
    b = TgbTitulo();
    b.LocalPagamento = tr("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    const int banco = int(Codigo_Banco);
    // Banco_Correspondente is null when the title has none; its text is compared with "320" below,
    // and is empty when absent.
    const bool temCorrespondente = !Banco_Correspondente.isNull();
    const QString correspondente = temCorrespondente ? Banco_Correspondente.toString() : QString();

    // G5, G6
    if (!nuloEm(q, "LOCAL_PAGAMENTO"))
        b.LocalPagamento = textoDe(q, "LOCAL_PAGAMENTO");
    else
        b.LocalPagamento = banco == 341 ? tr("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ") : textoDe(q, "CIDADE");
    // The cases above pick the payment place: the bank's own text wins, else bank 341 gets its
    // fixed text and any other bank the customer's city.
    b.Cedente.LinhaDigitavelRecibPagador = textoDe(q, "LINHA_DIGITAVEL_RECIB_PAGADOR");
    b.DataVencimento = dataDe(q, "DATA_VENCIMENTO");
    b.DataJuliana = textoDe(q, "VENCIMENTO_JULIANO");
    b.Parcela = textoDe(q, "PARCELA");
    b.TipoIdentificadorBoleto = inteiroDe(q, "TIPO_IDENTIFICADOR_BOLETO");
    b.CobrancaRegistrada = inteiroDe(q, "COBRANCA_REGISTRADA");
    // G7
    b.Cedente.ContaBancaria.Banco.setCodigo(banco == 107 || banco == 741 ? QStringLiteral("237") : QString::number(banco));
    // G8
    b.Cedente.Nome = textoDe(q, "NOME_CEDENTE").isEmpty() ? textoDe(Q_DadosCedente, "CEDENTE") : textoDe(q, "NOME_CEDENTE");
    if (banco == 604) b.Cedente.Nome = textoDe(q, "NOME_BENEFICIARIO");
    if (inteiroDe(q, "IMPRIME_ENDERECO_CEDENTE") == 1) b.Cedente.EnderecoCedente = textoDe(q, "ENDERECO_CEDENTE");
    b.Cedente.IdentificacaoEmpresa = textoDe(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
    b.Cedente.CodigoEmpresaBanco = textoDe(q, "CODIGO_EMPRESA_BANCO");
    // G9
    DadosCedenteBoleto dc;
    dc.Banco = banco;
    dc.CodigoCedente = textoDe(q, "CODIGO_CEDENTE");
    dc.DigitoCedente = textoDe(q, "DIGITO_CEDENTE");
    dc.CodigoEmpresaBanco = textoDe(q, "CODIGO_EMPRESA_BANCO");
    dc.OperacaoDaycoval = textoDe(q, "OPERACAO_DAYCOVAL");
    dc.CodigoCedenteDaycoval = textoDe(q, "CODIGO_CEDENTE_DAYCOVAL");
    dc.DigitoCedenteDaycoval = textoDe(q, "DIGITO_CEDENTE_DAYCOVAL");
    // May raise EgbErro when a code that must be zero-padded is not a number. This ends the
    // title's slip, and GerarBoleto's run goes no further.
    const CodigoCedenteBoleto cod = CodigoCedenteDoBanco(dc);
    b.Cedente.CodigoCedente = cod.Codigo;
    b.Cedente.DigitoCodigoCedente = cod.Digito;
    b.Cedente.CodigoConvenio = cod.Convenio;
    b.Cedente.Cedente7posicoes = cod.Cedente7posicoes;
    // G10
    TgbContaBancaria& conta = b.Cedente.ContaBancaria;
    conta.NumeroConta = textoDe(q, "CONTA_CORRENTE_DEFAULT");
    conta.DigitoConta = textoDe(q, "DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.TipoConta = textoDe(q, "TIPO_CONTA");
    conta.BancoCorrespondente = correspondente;
    conta.UsoBanco = textoDe(q, "USO_BANCO_COBRANCA");
    conta.ImprimirDigitoBoleto = inteiroDe(q, "IMPRIME_DIGITO_VERIFICADOR");
    conta.CIP = textoDe(q, "CIP");
    conta.NossoNumeroRegraPadrao = inteiroDe(q, "NOSSO_NUMERO_REGRA_PADRAO");
    // An empty or null responsibility reads as "B", matching the query's own default.
    conta.BoletoResponsabilidade = textoDe(q, "BOLETO_RESPONSABILIDADE").isEmpty() ? QStringLiteral("B")
                                                                                  : textoDe(q, "BOLETO_RESPONSABILIDADE");
    // Only "S" makes the document accepted; any other value, null included, prints as not
    // accepted.
    b.AceiteDocumento = textoDe(q, "ACEITE_COBRANCA") == QLatin1String("S") ? adSim : adNao;
    // G11
    if (banco == 246 || banco == 643) b.Cedente.CodigoConvenio = textoDe(q, "CODIGO_CONVENIO_PAGAMENTO");
    if (banco == 453) {
        const QString id = textoDe(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
        // The identification is cut by position: characters 5 and 6 are the contract type, 7 to 13
        // its number, 14 its digit. "ABCD0112345678" gives "01", "1234567" and "8". Shorter text
        // gives shorter or empty parts.
        conta.TipoContrato = id.mid(4, 2);
        conta.NumeroContrato = id.mid(6, 7);
        conta.DigitoContrato = id.mid(13, 1);
    }
    // G12, G13
    if (correspondente == QLatin1String("320")) {
        // With correspondent 320, the beneficiary's name, tax number and address come from the
        // company row in Q_DadosCedente instead of the account.
        b.Cedente.RazaoSocial = textoDe(Q_DadosCedente, "CEDENTE");
        b.Cedente.NumeroCPFCGC = SomenteDigitos15(textoDe(Q_DadosCedente, "CGC"));
        b.Cedente.Endereco.Rua = textoDe(Q_DadosCedente, "ENDERECO");
        b.Cedente.Endereco.setCEP(textoDe(Q_DadosCedente, "CEP"));
        b.Cedente.Endereco.Bairro = textoDe(Q_DadosCedente, "BAIRRO");
        b.Cedente.Endereco.Cidade = textoDe(Q_DadosCedente, "CIDADE");
        b.Cedente.Endereco.setEstado(textoDe(Q_DadosCedente, "UF"));
    }
    // For code 399 with unregistered collection, the beneficiary address is the account's printed
    // address and the company's postcode, city and state as complement.
    if (conta.Banco.Codigo() == QLatin1String("399") && inteiroDe(q, "COBRANCA_REGISTRADA") == 0) {
        b.Cedente.Endereco.Rua = textoDe(q, "ENDERECO_CEDENTE");
        b.Cedente.Endereco.Complemento = textoDe(q, "COMPLEMENTO_CEDENTE");
    }
    // G14
    const AgenciaBoleto a = AgenciaDoTitulo();
    if (a.existe) {
        conta.CodigoAgencia = a.codigo;
        conta.DigitoAgencia = a.digito;
        conta.CodigoAgenciaCorrespondente = a.codigoCorrespondente;
        conta.DigitoAgenciaCorrespondente = a.digitoCorrespondente;
        conta.NumeroContaCorrespondente = a.contaCorrespondente;
        conta.DigitoContaCorrespondente = a.digitoContaCorrespondente;
        conta.PostoAgencia = a.posto;
        V_PostoAgencia = conta.PostoAgencia;
        // The agency fields joined with '|' in a fixed order, with empty parts kept, as the
        // homologation check receives them.
        V_DadosAgenciaBoleto = QStringList{conta.CodigoAgencia, conta.DigitoAgencia, conta.CodigoAgenciaCorrespondente,
                                           conta.DigitoAgenciaCorrespondente, conta.NumeroContaCorrespondente,
                                           conta.DigitoContaCorrespondente}
                                   .join(QLatin1Char('|'));
    }
    // Closing here makes the next title's AgenciaDoTitulo use the cache. Left open, it would read
    // this title's row again.
    Q_AgenciaBoleto->close();
    // G15, G16
    b.DataDocumento = dataDe(q, "DATA_EMISSAO");
    b.NumeroDocumento = NomeArquivoValido(textoDe(q, "NUMERO_TITULO"));
    // The processing date is always today, whatever the reference date of the run.
    b.DataProcessamento = QDate::currentDate();
    b.NossoNumero = NumeroBoletoTitulo;
    b.Carteira = CarteiraBoleto(q->fieldByName(QStringLiteral("CARTEIRA_IMPRESSAO")).value(), banco, Metodo_Faturamento,
                                inteiroDe(q, "COBRANCA_REGISTRADA"), inteiroDe(q, "TIPO_COBRANCA_CARTEIRA"),
                                textoDe(q, "CARTEIRA"));
    // G17
    const db::Decimal valor = decimalDe(q, "VALOR");
    b.ValorDocumento = moeda(valor);
    // With option 2 the amount is updated to the reference date, and no discount, abatement or
    // interest is set on the slip.
    if (OpcaoValor != 2) {
        // Under METODO_C, METODO_H and METODO_E the discount prints as an abatement, and only
        // METODO_E gives that abatement a date. Other methods print a dated discount.
        const bool abatimento = Metodo_Faturamento == QLatin1String("METODO_C") ||
                                Metodo_Faturamento == QLatin1String("METODO_H") ||
                                Metodo_Faturamento == QLatin1String("METODO_E");
        if (!abatimento) {
            b.DataDesconto = dataDe(q, "DATA_DESCONTO");
            b.ValorDesconto = moeda(decimalDe(q, "VALOR_DESCONTO"));
        } else {
            b.ValorAbatimento = moeda(decimalDe(q, "VALOR_DESCONTO"));
            if (Metodo_Faturamento == QLatin1String("METODO_E")) b.DataAbatimento = dataDe(q, "DATA_DESCONTO");
        }
        const db::Decimal mora = decimalDe(q, "MORA_DIARIA");
        // Under mora method METODO_C, the daily interest is a percentage of the value: 1500.00 at
        // 0.0333 gives 0.4995. Otherwise the stored amount is used as it is.
        b.ValorMoraJuros = moeda(Calculo_Mora == QLatin1String("METODO_C")
                                     ? db::Decimal::divide(valor * mora, db::Decimal(100), 4)
                                     : mora);
    }
    // G18, G19
    b.GeraObsevacaoPadraoVariaveis = 0;
    b.Instrucoes.clear();
    // The observation comes from the correspondent bank when there is one, else from the title's
    // bank, always with the title's default account.
    const ObservacaoBanco& ob = ObservacaoDoBanco(temCorrespondente ? Banco_Correspondente : QVariant(Codigo_Banco),
                                                  q->fieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).value());
    ObservacaoBoleto obs;
    m_observacaoTitulo.clear();
    bool observacaoAdicionada = false;
    // A blank line goes before the observation, except with correspondent 320. The observation's
    // placeholders are replaced from the title's values, for both the slip and the stored lines.
    if (ob.existe && !ob.nula) {
        if (correspondente != QLatin1String("320")) b.Instrucoes << QStringLiteral("  ");
        b.GeraObsevacaoPadraoVariaveis = ob.gerarVariaveis;
        ValoresMarcadores v;
        v.NumeroNota = textoDe(q, "NOTA_SAIDA");
        v.NumeroPedido = textoDe(q, "NUMERO_PEDIDO");
        v.CodigoCliente = textoDe(q, "CODIGO_CLIENTE");
        v.CodigoAgente = textoDe(q, "CODIGO_AGENTE");
        v.DescontoAbatimento = decimalDe(q, "DESCONTO_ABATIMENTO");
        v.ValorMulta = decimalDe(q, "VALOR_MULTA");
        v.Multa = decimalDe(q, "MULTA");
        v.MoraDiaria = decimalDe(q, "MORA_DIARIA");
        v.PercentualMoraDiaria = decimalDe(q, "PERCENTUAL_MORA_DIARIA");
        v.ValorDesconto = decimalDe(q, "VALOR_DESCONTO");
        v.Desconto = decimalDe(q, "DESCONTO");
        v.DiasProtesto = decimalDe(q, "DIAS_PROTESTO");
        v.DataDesconto = dataDe(q, "DATA_DESCONTO");
        // The protest date comes as 'dd/mm/yyyy' text from the query; a null text, meaning no
        // protest days, gives an invalid date.
        v.DataProtesto = QDate::fromString(textoDe(q, "DATA_PROTESTO"), QStringLiteral("dd/MM/yyyy"));
        obs = SubstituiMarcadores(ob.texto, v, b.GeraObsevacaoPadraoVariaveis,
                                  OpcaoValor);
        b.Instrucoes << obs.Texto;
        m_observacaoTitulo = obs.Texto;
        observacaoAdicionada = true;
    }
    // The raw observation, placeholders included, is what the homologation check compares; it is
    // empty when the query found no row.
    V_ObservacaoBoleto = ob.existe ? ob.texto : QString();
    // G20
    const QString especie = textoDe(q, "ESPECIE_BOLETO").trimmed();
    // Only "DM" and "DMI" set the document kind here; other kinds keep the engine's default,
    // unless the method's lines turn it into an invoice below.
    if (especie == QLatin1String("DM")) b.EspecieDocumento = edDuplicataMercantil;
    else if (especie == QLatin1String("DMI")) b.EspecieDocumento = edDuplicataMercantialIndicacao;
    // G21, G22
    DadosMetodo dm;
    dm.Metodo = Metodo_Faturamento;
    dm.Banco = banco;
    dm.BancoCorrespondente = correspondente;
    dm.EmpresaLocal = inteiroDe(q, "EMPRESA_LOCAL");
    dm.OpcaoValor = OpcaoValor;
    dm.Valor = valor;
    dm.Multa = decimalDe(q, "MULTA");
    dm.CnpjCedente = textoDe(Q_DadosCedente, "CGC");
    dm.CodigoClienteRepresentante = textoDe(q, "CODIGO_CLIENTE_REPRESENTANTE");
    dm.NotaSaida = textoDe(q, "NOTA_SAIDA");
    dm.ObservacaoAdicionada = observacaoAdicionada;
    dm.ObservacaoCarregaDiasProtesto = obs.CarregaDiasProtesto;
    // The method's lines follow the observation. The observation and its protest-days flag are
    // passed, so the method can leave out what the observation already says.
    const LinhasMetodo lm = LinhasDoMetodo(dm);
    if (lm.Fatura) b.EspecieDocumento = edFatura;
    b.Instrucoes << lm.Linhas;
    if (OpcaoValor == 2) b.Instrucoes << LinhasValorAtualizado();
    // G23
    b.Sacado.Nome = textoDe(q, "NOME_CLIENTE");
    // A person's tax number ("F") is kept as stored; any other kind is treated as a company and
    // reduced with SomenteDigitos15.
    if (textoDe(q, "TIPO_INSCRICAO") == QLatin1String("F")) {
        b.Sacado.TipoInscricao = tiPessoaFisica;
        b.Sacado.NumeroCPFCGC = textoDe(q, "CNPJ_CLIENTE");
    } else {
        b.Sacado.TipoInscricao = tiPessoaJuridica;
        b.Sacado.NumeroCPFCGC = SomenteDigitos15(textoDe(q, "CNPJ_CLIENTE"));
    }
    b.Sacado.Endereco.Rua = textoDe(q, "ENDERECO");
    b.Sacado.Endereco.setCEP(textoDe(q, "CEP"));
    b.Sacado.Endereco.Bairro = textoDe(q, "BAIRRO");
    b.Sacado.Endereco.Cidade = textoDe(q, "CIDADE");
    b.Sacado.Endereco.setEstado(textoDe(q, "UF"));
    // G24
    const bool descontaAbatimento = !Q_Parametros->isEmpty() && inteiroDe(Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1;
    b.DescontoAbatimento = descontaAbatimento && !obs.CarregaValorAbatimento ? moeda(decimalDe(q, "DESCONTO_ABATIMENTO"))
                                                                            : Currency();
    // G25
    if (temCorrespondente || inteiroDe(q, "IMPRIME_SACADOR_AVALISTA") == 1) {
        b.SacadoAvalista.Nome = textoDe(q, "SACADOR_AVALISTA");
        b.SacadoAvalista.NumeroCPFCGC = FormataCNPJAvalista(textoDe(q, "SACADOR_AVALISTA_CNPJ"));
    }
    // G26
    if (!Q_ParametrosFinanceiro->isEmpty())
        b.ImprimeComprovanteEntrega = inteiroDe(Q_ParametrosFinanceiro, "IMPRIME_COMPROVANTE_ENTREGA") == 1 ? aSim : aNao;
}

// Generates, stores and may e-mail the current title's slip; caminho receives the written PDF. An
// empty nossoNumero draws a new number, while a given one rebuilds a half-stored slip under it.
// False means the title failed: a homologation divergence, or a failed e-mail under origin "A". A
// number out of range raises Abort.
bool TF_eDocImpressaoBoleto::GeraBoletoTitulo(const QString& Origem, int OpcaoValor, const QString& Justificativa,
                                              const FlagsTitulo& flags, QString& caminho, const QString& nossoNumero) {
    db::Query* q = Q_Impressao_Boleto_Laser;
    const double titulo = q->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
    // G1
    Codigo_Banco = q->fieldByName(QStringLiteral("CODIGO_BANCO")).asFloat();
    Banco_Correspondente = nuloEm(q, "BANCO_CORRESPONDENTE") ? QVariant() : q->fieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).value();
    // G2, G3: a number drawn past the range's end would be refused by the bank. A title whose
    // number was already drawn for its stored slip keeps it.
    bool foraDaFaixa = false;
    const bool componente = inteiroDe(q, "UTILIZA_COBREBEMX") == 1;
    // The homologation the slip is checked against is read with the draw (a slip of the outside
    // component is not checked).
    std::optional<HomologacaoLida> homologacao;
    // The homologation is read only with a new draw, and not for the outside component. When
    // rebuilding under a stored number, vh.Lida is empty and the check reads what it needs itself.
    if (nossoNumero.isEmpty() && !componente) homologacao.emplace();
    NumeroBoletoTitulo = nossoNumero.isEmpty()
                             ? GeraNossoNumeroTitulo(&foraDaFaixa, homologacao ? &*homologacao : nullptr)
                             : nossoNumero;
    const bool correspondente = !Banco_Correspondente.isNull();
    // Out of range stops the whole run with Abort, after the titles before this one were already
    // stored.
    if (foraDaFaixa) {
        MessageDlg(tr("O nosso-número %1 do título %2 está fora da faixa da conta corrente: o boleto não foi gerado.")
                       .arg(NumeroBoletoTitulo, QString::number(titulo, 'f', 0)),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    // G4: an account whose slips the outside component prints. The component prints this title
    // and the run goes on with the next one (this title gets no stored slip to merge).
    if (componente) {
        AbreAgenciaBoleto();
        ImprimeTituloCobreBemX();
        return true;
    }
    PreencheTitulo(OpcaoValor);
    // G27
    const QString linhaDigitavel = gbBoleto.CodigoBarra().LinhaDigitavel();
    const QString localPagamento = gbBoleto.LocalPagamento.left(70);
    const QStringList linhas = OitoLinhasInstrucao(m_observacaoTitulo, gbBoleto.Instrucoes);
    // G28
    VDivergenciaHomologacao = false;
    // The homologation is checked against the correspondent account when present, else the default
    // account, as in GeraNossoNumeroTitulo.
    const double contaHomologacao = q->fieldByName(correspondente ? QStringLiteral("SEQ_CONTA_CORRESPONDENTE")
                                                                  : QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).asFloat();
    VerificacaoHomologacao vh;
    vh.LinhaBoleto = q;
    vh.ParametrosFinanceiro = Q_ParametrosFinanceiro;
    vh.Parametros = Q_Parametros;
    vh.Observacao = V_ObservacaoBoleto;
    vh.PostoAgencia = V_PostoAgencia;
    vh.DadosAgencia = V_DadosAgenciaBoleto;
    vh.Lida = homologacao;
    // An error in the check is held back so that any divergences it left are still reported and
    // printed before it is raised again.
    std::exception_ptr erroVerificacao;
    bool divergencias = true;
    try {
        divergencias = VerificaChaveHomologacaoBoleto(vh);
    } catch (...) {
        erroVerificacao = std::current_exception();
    }
    // A check that recorded no divergence has just cleared this title's and account's own: only
    // one that recorded some, or failed, is asked what it left.
    if (divergencias && ExistemDivergenciasHomologacao(titulo, contaHomologacao)) {
        MessageDlg(tr("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!"),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        VDivergenciaHomologacao = true;
        ImprimeDivergenciaHomologacao(titulo, contaHomologacao);
    }
    if (erroVerificacao) std::rethrow_exception(erroVerificacao);
    // Nothing is written for a divergent title; GerarBoleto then clears its path.
    if (VDivergenciaHomologacao) return false;
    // G29
    QStringList mensagens;
    // The engine writes the PDF and fills mensagens, which are stored with the slip.
    caminho = GerarPDF(gbBoleto, QStringLiteral("X"), Origem, mensagens);
    const QVariant valor = q->fieldByName(QStringLiteral("VALOR")).value();
    // The slip, the title's line and the slip's e-mail are one unit where the e-mail goes.
    if (flags.Envia &&
        GravaBoletoComEnvio(caminho, Origem, mensagens, linhas, linhaDigitavel, Justificativa, valor, titulo))
        return true;
    GravaBoletoGerado(caminho, Origem, mensagens, localPagamento, linhas, linhaDigitavel, Justificativa, valor, titulo);
    // The slip just stored is the file just written: it is attached as it is, not read back.
    if (Origem == QLatin1String("A")) return GerarNotificacaoEnvioBoleto(titulo, caminho, flags.Envia);
    GerarNotificacaoEnvioBoleto(titulo, caminho, flags.Envia);
    return true;
}

// Merges the listed PDFs into Merge.pdf in the private folder and opens or prints it. It opens
// when the user's document mode is "V" or Imprimir is 0, and prints otherwise. An empty list only
// informs and counts as success. Failures are shown and return false.
bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& Boletos) {
    db::Query modo;
    modo.setSQL(QStringLiteral("SELECT /*PRG# 9070*/ modo_emissao_documento_edoc FROM brexa_rh.funcionario"
                               " WHERE trim(upper(username)) = trim(upper(session_user))"));
    modo.open();
    const bool visualizar = !modo.isEmpty() && textoDe(&modo, "modo_emissao_documento_edoc") == QLatin1String("V");
    modo.close();
    if (Boletos.isEmpty()) {
        MessageDlg(tr("Nenhum Boleto a Ser Impresso!"), MsgDlgType::Information, MsgDlgBtn::OK);
        return true;
    }
    try {
        // The file name is fixed, so each merge replaces the previous one.
        const QString mesclado = QDir(PastaTemporariaPrivada()).filePath(QStringLiteral("Merge.pdf"));
        mergePdfs(Boletos, mesclado);
        if (!QFileInfo::exists(mesclado)) {
            MessageDlg(tr("O arquivo dos boletos mesclados não foi gerado."), MsgDlgType::Error, MsgDlgBtn::OK);
            return false;
        }
        const bool ok = visualizar || Imprimir == 0 ? shellService().open(mesclado) : shellService().print(mesclado);
        if (!ok) {
            MessageDlg(tr("Não foi possível abrir ou imprimir os boletos mesclados."), MsgDlgType::Error, MsgDlgBtn::OK);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        MessageDlg(tr("Não foi possível mesclar os boletos: %1").arg(QString::fromUtf8(e.what())), MsgDlgType::Error,
                   MsgDlgBtn::OK);
        return false;
    }
}

// Opens or prints the title's stored slip. Only database errors are turned into false; other
// exceptions pass to the caller.
bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar) {
    try {
        const QString caminho = carregarBoleto(SequencialTitulo);
        if (caminho.isEmpty()) return false;
        return Visualizar ? shellService().open(caminho) : shellService().print(caminho);
    } catch (const db::DatabaseError&) {
        return false;
    }
}

// Reads the entity's finance addresses. During a run they are cached per entity, empty lists
// included; outside a run every call queries again.
QStringList TF_eDocImpressaoBoleto::EmailsDaEntidade(const QVariant& entidade) {
    const QString chave = entidade.toString();
    if (m_emRodada) {
        const auto achados = m_emails.constFind(chave);
        if (achados != m_emails.constEnd()) return *achados;
    }
    QStringList emails;
    qryEntidade->close();
    qryEntidade->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(entidade);
    qryEntidade->open();
    for (qryEntidade->first(); !qryEntidade->eof(); qryEntidade->next())
        emails << textoDe(qryEntidade, "EMAIL");
    qryEntidade->close();
    if (m_emRodada) m_emails.insert(chave, emails);
    return emails;
}

// This form attaches the stored slip, loaded by carregarBoleto, instead of a file just written.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar) {
    return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar);
}

namespace {

// Fixed notation with no decimals, so 4521.0 becomes "4521". The run's title list and the e-mail
// rows produce the same key for the same title.
QString chaveTitulo(double titulo) {
    return QString::number(titulo, 'f', 0);
}

// A row of the e-mail data as the slip's e-mail takes it (without recipients and file).
DadosEmailBoleto dadosEmailDe(const db::DataSet* d) {
    DadosEmailBoleto dados;
    dados.SequencialTitulo = d->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value();
    dados.Remetente = textoDe(d, "REMETENTE_DEFAULT");
    dados.Assunto = textoDe(d, "ASSUNTO");
    dados.Mensagem = textoDe(d, "MENSAGEM");
    dados.RazaoSocial = textoDe(d, "RAZAO_SOCIAL");
    dados.CodigoEmpresa = d->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    dados.IdProcesso = d->fieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).value();
    dados.IdEntidade = d->fieldByName(QStringLiteral("ID_ENTIDADE")).value();
    dados.EmpresaCnpj = textoDe(d, "EMPRESA_CNPJ");
    dados.EmpresaRazaoSocial = textoDe(d, "EMPRESA_RAZAO_SOCIAL");
    dados.EmpresaEndereco = textoDe(d, "EMPRESA_ENDERECO");
    dados.EmpresaCep = textoDe(d, "EMPRESA_CEP");
    dados.EmpresaUf = textoDe(d, "EMPRESA_UF");
    dados.EmpresaCidade = textoDe(d, "EMPRESA_CIDADE");
    dados.ClienteCnpj = textoDe(d, "CLIENTE_CNPJ");
    const QDate vencimento = dataDe(d, "DATA_VENCIMENTO");
    // A null due date becomes empty text for the <TITULO_DATA_VENCIMENTO> tag.
    dados.DataVencimento = vencimento.isValid() ? vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    dados.NotaSaida = textoDe(d, "NOTA_SAIDA");
    return dados;
}

} // namespace

// Reads the e-mail data of all titles of a run in one query, with an array literal such as
// "{4521,4522}". Titles whose company does not send slips get no entry. Marking the run's data as
// read makes DadosEmailDoTitulo answer from the cache only. The title query is left at its end.
void TF_eDocImpressaoBoleto::LeDadosEmailDaRodada(db::Query* titulos) {
    QStringList chaves;
    for (titulos->first(); !titulos->eof(); titulos->next())
        chaves << chaveTitulo(titulos->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
    db::Query* d = qryDadosEmailRodada;
    d->close();
    d->paramByName(QStringLiteral("TITULOS")).setAsString(QLatin1Char('{') + chaves.join(QLatin1Char(',')) + QLatin1Char('}'));
    d->open();
    for (; !d->eof(); d->next())
        m_dadosEmail.insert(chaveTitulo(d->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat()),
                            dadosEmailDe(d));
    d->close();
    // From here on, a title missing from m_dadosEmail counts as having no e-mail data, with no
    // query by title.
    m_dadosEmailDaRodada = true;
}

// During a run, answers from the run's cache only; otherwise queries the single title. Either way,
// no value means the company does not send slips or the title's row was not found.
std::optional<DadosEmailBoleto> TF_eDocImpressaoBoleto::DadosEmailDoTitulo(double SequencialTitulo) {
    if (m_dadosEmailDaRodada) {
        const auto achados = m_dadosEmail.constFind(chaveTitulo(SequencialTitulo));
        if (achados == m_dadosEmail.constEnd()) return std::nullopt;
        return *achados;
    }
    qryDadosEmail->close();
    qryDadosEmail->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(SequencialTitulo);
    qryDadosEmail->open();
    std::optional<DadosEmailBoleto> dados;
    if (!qryDadosEmail->isEmpty()) dados = dadosEmailDe(qryDadosEmail);
    qryDadosEmail->close();
    return dados;
}

// Sends the slip's e-mail when Enviar is true, attaching Caminho or, when empty, the stored slip.
// It returns true when nothing is to be sent or when only the missing parameters are warned about.
// It returns false when recipient or sender is missing or the notifier fails.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar) {
    if (!Enviar) return true;
    // Within a run the e-mail data of its titles were read together when it began.
    std::optional<DadosEmailBoleto> lidos = DadosEmailDoTitulo(SequencialTitulo);
    // The e-mail data are read only where the company sends slips: without them, whether it
    // does decides between silence and the warning.
    if (!lidos) {
        // Without e-mail data, a company that does not send slips ends quietly. One that does send
        // gets a warning, in the log or as a dialog, and the call still returns true.
        db::Query parametro;
        parametro.setSQL(QStringLiteral(
            "SELECT /*PRG# 9070*/ count(1) n FROM brexa_fin.titulo_receber t"
            "  JOIN brexa_fin.parametros p ON p.codigo_empresa = t.codigo_empresa"
            " WHERE t.sequencial_titulo_receber = :TITULO AND p.enviar_email_boleto = 1"));
        parametro.paramByName(QStringLiteral("TITULO")).setAsFloat(SequencialTitulo);
        parametro.open();
        if (parametro.fieldByName(QStringLiteral("n")).asInteger() == 0) return true;
        if (Log)
            exibeLog(tr("Esta empresa não está com parâmetros de Notificação configurados."), Qt::red);
        else
            MessageDlg(tr("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados."),
                       MsgDlgType::Warning, MsgDlgBtn::OK);
        return true;
    }
    DadosEmailBoleto dados = *lidos;
    dados.Destinatarios = EmailsDaEntidade(dados.IdEntidade).join(QLatin1Char(';'));
    // When the stored slip cannot be loaded, the path is empty and the e-mail goes without
    // attachment.
    dados.Anexo = Caminho.isEmpty() ? carregarBoleto(SequencialTitulo) : Caminho;

    if (!dados.Destinatarios.trimmed().isEmpty() && !dados.Remetente.trimmed().isEmpty()) {
        // One sender serves the whole run.
        if (!m_notificador) m_notificador = std::make_unique<framework::TF_Notify>(this);
        framework::ListaNotificacoes lista;
        lista.add(dados.SequencialTitulo.toString(), MontaNotificacaoBoleto(dados));
        return m_notificador->notificar(lista);
    }
    // A missing address is logged once per dialog; every such title still reports its failure.
    if (!m_avisoEnderecoExibido && Log) {
        db::Query nfe;
        nfe.setSQL(QStringLiteral(
            "SELECT /*PRG# 9070*/ nf.numero_documento, nf.serie"
            "  FROM brexa_fin.relacionamento_titulo_receber r"
            "  JOIN brexa_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida AND ns.situacao = 'I'"
            "  JOIN brexa_nfe.nota_fiscal nf ON nf.sequencial_nota_saida = ns.sequencial_nota_saida AND nf.situacao = 'A'"
            " WHERE r.sequencial_titulo_receber = :TITULO LIMIT 1"));
        nfe.paramByName(QStringLiteral("TITULO")).setAsFloat(SequencialTitulo);
        nfe.open();
        // The invoice shown in the warning is the title's authorized electronic invoice, if any;
        // otherwise both number and series are empty.
        const QString numero = nfe.isEmpty() ? QString() : textoDe(&nfe, "numero_documento");
        const QString serie = nfe.isEmpty() ? QString() : textoDe(&nfe, "serie");
        if (dados.Remetente.trimmed().isEmpty())
            exibeLog(tr("É necessário informar o email do remetente(Processo Notificação 1) para a NFe %1 série %2")
                         .arg(numero, serie),
                     Qt::red);
        if (dados.Destinatarios.trimmed().isEmpty())
            exibeLog(tr("É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe %1 série %2")
                         .arg(numero, serie),
                     Qt::red);
        m_avisoEnderecoExibido = true;
    }
    return false;
}

// Builds the slip's notification for the title: sender, recipients, subject, message and the tags
// replaced in the text. The account-summary tags are set empty, and the attachment and its
// <LISTA_ANEXO> tag are added only when a path is given.
std::shared_ptr<framework::TNotificacoes> MontaNotificacaoBoleto(const DadosEmailBoleto& d) {
    auto n = std::make_shared<framework::TNotificacoes>();
    n->chave = d.SequencialTitulo;
    n->tabela = QStringLiteral("BREXA_FIN.TITULO_RECEBER");
    n->remetente = d.Remetente;
    n->destinatario = d.Destinatarios;
    n->assunto = d.Assunto;
    n->mensagem = d.Mensagem;
    n->nome = d.RazaoSocial;
    n->codigoEmpresa = d.CodigoEmpresa;
    n->idProcesso = d.IdProcesso;
    n->Entidade->idEntidade = d.IdEntidade;
    framework::TEntidade& e = *n->Entidade;
    e.adicionarTag(QStringLiteral("<EMPRESA_CNPJ>"), d.EmpresaCnpj);
    e.adicionarTag(QStringLiteral("<EMPRESA_RAZAO_SOCIAL>"), d.EmpresaRazaoSocial);
    e.adicionarTag(QStringLiteral("<EMPRESA_ENDERECO>"), d.EmpresaEndereco);
    e.adicionarTag(QStringLiteral("<EMPRESA_CEP>"), d.EmpresaCep);
    e.adicionarTag(QStringLiteral("<EMPRESA_UF>"), d.EmpresaUf);
    e.adicionarTag(QStringLiteral("<EMPRESA_CIDADE>"), d.EmpresaCidade);
    e.adicionarTag(QStringLiteral("<CLIENTE_CNPJ>"), d.ClienteCnpj);
    e.adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), d.RazaoSocial);
    // These tags belong to customer-summary messages; setting them empty blanks them in a slip's
    // text instead of leaving the placeholders.
    for (const char* vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                              "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                              "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"})
        e.adicionarTag(QString::fromLatin1(vazia), QString());
    e.adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"), d.DataVencimento);
    e.adicionarTag(QStringLiteral("<TITULO_NUMERO_NOTA>"), d.NotaSaida);
    if (!d.Anexo.isEmpty()) {
        auto anexo = std::make_shared<framework::TAnexo>();
        anexo->nomeArquivo = QFileInfo(d.Anexo).fileName();
        anexo->caminhoArquivo = d.Anexo;
        anexo->tamanhoArquivo = framework::TF_Notify::getTamanhoArquivoFormatado(d.Anexo);
        n->ListaAnexos.add(anexo->nomeArquivo.toString(), anexo);
        e.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), anexo->nomeArquivo);
    }
    return n;
}

// Prints the current title through the outside component. It reopens the company parameters for
// this title and fills the engine's title with value option 0, which sets m_observacaoTitulo. It
// then passes the account and document data, including the drawn number, to
// ImprimeBoletoCobreBemX.
void TF_eDocImpressaoBoleto::ImprimeTituloCobreBemX() {
    db::Query* q = Q_Impressao_Boleto_Laser;
    Q_ParametrosFinanceiro->close();
    Q_ParametrosFinanceiro->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_ParametrosFinanceiro->open();
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setValue(q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_Parametros->open();
    // The observation with its placeholders, as the slip of the engine would have it (value option 0).
    PreencheTitulo(0);
    DadosContaCobreBemX conta;
    // A null image path is passed when there is no financial parameters row or the column is null.
    conta.CaminhoImagens = Q_ParametrosFinanceiro->isEmpty() || nuloEm(Q_ParametrosFinanceiro, "CAMINHO_IMAGENS_COBREBEMX")
                               ? QVariant()
                               : QVariant(textoDe(Q_ParametrosFinanceiro, "CAMINHO_IMAGENS_COBREBEMX"));
    conta.CodigoAgencia = textoDe(Q_AgenciaBoleto, "CODIGO_AGENCIA_DEFAULT");
    conta.DigitoAgencia = textoDe(Q_AgenciaBoleto, "DIGITO_AGENCIA_DEFAULT");
    conta.ContaCorrente = textoDe(q, "CONTA_CORRENTE_DEFAULT");
    conta.DigitoConta = textoDe(q, "DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.CodigoCedenteFormatado = textoDe(q, "CODIGO_CEDENTE_FORMATADO");
    conta.EmailFinanceiro = textoDe(q, "EMAIL_FINANCEIRO");
    conta.NomeEmpresa = textoDe(q, "NOME_EMPRESA");
    DadosDocumentoCobreBemX doc;
    // Each bank has its own HTML layout.
    doc.HtmlLayout = LayoutHTMLBancoCobreBemX(int(Codigo_Banco));
    doc.NumeroDocumento = textoDe(q, "NUMERO_DOCUMENTO");
    doc.NomeCliente = textoDe(q, "NOME_CLIENTE");
    doc.CnpjCliente = textoDe(q, "CNPJ_CLIENTE");
    doc.TipoInscricao = textoDe(q, "TIPO_INSCRICAO");
    doc.Endereco = textoDe(q, "ENDERECO");
    doc.Bairro = textoDe(q, "BAIRRO");
    doc.Cidade = textoDe(q, "CIDADE");
    doc.Uf = textoDe(q, "UF");
    doc.Cep = textoDe(q, "CEP");
    doc.Hoje = QDate::currentDate();
    doc.DataVencimento = q->fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDate();
    doc.Valor = q->fieldByName(QStringLiteral("VALOR")).asDecimal();
    doc.MoraDiaria = q->fieldByName(QStringLiteral("MORA_DIARIA")).asDecimal();
    doc.Multa = q->fieldByName(QStringLiteral("MULTA")).asDecimal();
    doc.Observacao = m_observacaoTitulo;
    doc.DescontoAbatimentoBoleto = !Q_Parametros->isEmpty() && inteiroDe(Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1;
    doc.DescontoAbatimento = q->fieldByName(QStringLiteral("DESCONTO_ABATIMENTO")).asDecimal();
    doc.NossoNumero = NumeroBoletoTitulo;
    ImprimeBoletoCobreBemX(conta, doc);
}

// Walks from the current row to the end, so callers position the query first. The first title
// without a bank, or without an account and default account, shows a message and raises Abort.
// With pulaAutorizadosFornecedor, titles with a supplier authorization code are skipped.
void TF_eDocImpressaoBoleto::ExigeBancoEConta(db::Query* q, bool pulaAutorizadosFornecedor) {
    for (; !q->eof(); q->next()) {
        if (pulaAutorizadosFornecedor && !textoDe(q, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty()) continue;
        if (nuloEm(q, "CODIGO_BANCO")) {
            MessageDlg(tr("O título referente a nota %1 não esta relacionado a nenhum banco!").arg(textoDe(q, "NOTA_SAIDA")),
                       MsgDlgType::Error, MsgDlgBtn::OK);
            throw Abort();
        }
        if (nuloEm(q, "CONTA_CORRENTE_DEFAULT")) {
            MessageDlg(tr("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"),
                       MsgDlgType::Error, MsgDlgBtn::OK);
            throw Abort();
        }
    }
}

// Direct print or preview of the invoices under key 9, at face value with the server's date. No
// slip is stored and no e-mail is sent, and each title draws a number on every click.
// Q_ParametrosFinanceiro is read per title; Q_Parametros and Q_DadosCedente are read once, from
// the first title.
void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick() {
    db::Query* q = Q_Impressao_Boleto_Laser;
    q->close();
    m_agencias.clear();
    m_observacoes.clear();
    // The avulso template is used whenever a manager exists with its NF-e sheet visible, which
    // does not depend on whether its window is showing.
    QString sql = Contexto.Existe && Contexto.AbaNFeVisivel ? sql_boleto_avulso : sql_boleto_laser;
    sql = core::AlternaSecoesTexto(sql, {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}, false);
    sql = core::AlternaSecoesTexto(sql, {QStringLiteral("CRITERIO-01")}, true) + QStringLiteral(" ORDER BY t.nota_saida ");
    q->setSQL(sql);
    q->paramByName(QStringLiteral("DATA_BASE")).setAsDate(core::DataHoraServidor());
    q->paramByName(QStringLiteral("OPCAO_VALOR")).setAsInteger(0);
    q->open();
    if (q->isEmpty()) {
        MessageDlg(tr("Não há boletos a serem impressos!"), MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    ExigeBancoEConta(q, false);
    // Closing them makes the loop open both from the first title only; they stay active for the
    // rest of the titles.
    Q_Parametros->close();
    Q_DadosCedente->close();
    for (q->first(); !q->eof(); q->next()) {
        const double titulo = q->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
        Q_ParametrosFinanceiro->close();
        Q_ParametrosFinanceiro->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        Q_ParametrosFinanceiro->open();
        if (!Q_Parametros->active()) {
            Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setValue(q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
            Q_Parametros->open();
            Q_DadosCedente->paramByName(QStringLiteral("EMPRESA")).setValue(q->fieldByName(QStringLiteral("EMPRESA_LOCAL")).value());
            Q_DadosCedente->open();
        }
        Codigo_Banco = q->fieldByName(QStringLiteral("CODIGO_BANCO")).asFloat();
        Banco_Correspondente = nuloEm(q, "BANCO_CORRESPONDENTE") ? QVariant() : q->fieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).value();
        // Opening the agency here makes PreencheTitulo read this title's agency as it stands
        // instead of the run's cache.
        AbreAgenciaBoleto();
        bool foraDaFaixa = false;
        NumeroBoletoTitulo = GeraNossoNumeroTitulo(&foraDaFaixa);
        if (foraDaFaixa) {
            MessageDlg(tr("O nosso-número %1 do título %2 está fora da faixa da conta corrente: o boleto não foi gerado.")
                           .arg(NumeroBoletoTitulo, QString::number(titulo, 'f', 0)),
                       MsgDlgType::Error, MsgDlgBtn::OK);
            throw Abort();
        }
        if (inteiroDe(q, "UTILIZA_COBREBEMX") == 1) {
            ImprimeTituloCobreBemX();
            continue;
        }
        PreencheTitulo(0);
        // The direct print keeps the plain beneficiary code of every bank.
        gbBoleto.Cedente.CodigoCedente = FormataCodigoNumerico(textoDe(q, "CODIGO_CEDENTE"), 9);
        gbBoleto.Cedente.DigitoCodigoCedente = textoDe(q, "DIGITO_CEDENTE");
        gbBoleto.Cedente.CodigoConvenio = textoDe(q, "CODIGO_EMPRESA_BANCO");
        gbBoleto.Cedente.Cedente7posicoes = false;
        if (Imprimir != 0)
            bankslips::Imprimir(gbBoleto);
        else
            bankslips::Visualizar(gbBoleto);
    }
}

// Describes the trade-bill report: one detail band per record, starting a new page, with two
// copies stacked 140 units apart. Each element's name ends in its copy number, so the two copies'
// names never clash.
report::ReportDefinition TF_eDocImpressaoBoleto::DefinicaoDuplicata() {
    using namespace report;
    ReportDefinition def;
    def.name = QStringLiteral("ppRpDuplicata");
    def.title = tr("Duplicata");
    def.page.paper = QStringLiteral("A4");
    def.page.left = def.page.right = def.page.top = def.page.bottom = 6.35;
    Band& detalhe = def.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 280);
    detalhe.newPage = true;
    const QString dinheiro = QStringLiteral("###,###,##0.00");
    const QString data = QStringLiteral("dd/mm/yyyy");
    for (int via = 0; via < 2; ++via) {
        const double y = via * 140.0;
        const QString s = QString::number(via + 1);
        // Appends the copy number, so "lblVia" becomes "lblVia1" in the first copy and "lblVia2"
        // in the second.
        auto nome = [&s](const char* n) { return QString::fromLatin1(n) + s; };
        detalhe.add(label(nome("lblVia"), {170, y, 27, 5}, via == 0 ? tr("1ª Via") : tr("2ª Via")));
        detalhe.add(image(nome("imgLogo"), {0, y, 30, 20})).field = QStringLiteral("logotipo");
        detalhe.add(field(nome("fldEmpresa"), {32, y, 130, 5}, QStringLiteral("empresa"))).fontSize(10);
        detalhe.add(field(nome("fldEndereco"), {32, y + 5, 130, 4}, QStringLiteral("endereco_empresa")));
        detalhe.add(field(nome("fldCidade"), {32, y + 9, 130, 4}, QStringLiteral("cidade_fone_empresa")));
        detalhe.add(field(nome("fldCnpj"), {32, y + 13, 130, 4}, QStringLiteral("cnpj_insc_empresa")));
        detalhe.add(label(nome("lblEmissao"), {140, y + 6, 35, 4}, tr("DATA DE EMISSÃO:")));
        detalhe.add(field(nome("fldEmissao"), {176, y + 6, 21, 4}, QStringLiteral("data_emissao"), data));
        detalhe.add(box(nome("boxFatura"), {0, y + 22, 60, 14}));
        detalhe.add(label(nome("lblFatura"), {1, y + 22, 58, 4}, tr("F A T U R A")));
        detalhe.add(label(nome("lblValorFatura"), {1, y + 27, 28, 4}, tr("Valor R$")));
        detalhe.add(field(nome("fldValorFatura"), {1, y + 31, 28, 4}, QStringLiteral("valor_fatura"), dinheiro));
        detalhe.add(label(nome("lblNumeroFatura"), {31, y + 27, 28, 4}, tr("Número")));
        detalhe.add(field(nome("fldNumeroFatura"), {31, y + 31, 28, 4}, QStringLiteral("numero_fatura")));
        detalhe.add(box(nome("boxDuplicata"), {62, y + 22, 60, 14}));
        detalhe.add(label(nome("lblDuplicata"), {63, y + 22, 58, 4}, tr("D U P L I C A T A")));
        detalhe.add(label(nome("lblValorDuplicata"), {63, y + 27, 28, 4}, tr("Valor R$")));
        detalhe.add(field(nome("fldValorDuplicata"), {63, y + 31, 28, 4}, QStringLiteral("valor_duplicata"), dinheiro));
        detalhe.add(label(nome("lblOrdem"), {93, y + 27, 28, 4}, tr("N° Ordem")));
        detalhe.add(field(nome("fldOrdem"), {93, y + 31, 28, 4}, QStringLiteral("numero_duplicata")));
        detalhe.add(label(nome("lblVencimento"), {124, y + 22, 30, 4}, tr("VENCIMENTO")));
        detalhe.add(field(nome("fldVencimento"), {124, y + 27, 30, 4}, QStringLiteral("data_vencimento"), data));
        detalhe.add(label(nome("lblDesconto"), {0, y + 38, 20, 4}, tr("Desconto de ")));
        detalhe.add(field(nome("fldDesconto"), {20, y + 38, 20, 4}, QStringLiteral("desconto"), dinheiro));
        detalhe.add(label(nome("lblAte"), {41, y + 38, 8, 4}, tr("até")));
        detalhe.add(field(nome("fldDataDesconto"), {50, y + 38, 22, 4}, QStringLiteral("data_desconto"), data));
        detalhe.add(label(nome("lblInstituicao"), {124, y + 32, 73, 4}, tr("Para uso da Instituição Financeira")));
        const char* rotulos[] = {QT_TR_NOOP("Nome Sacado:"), QT_TR_NOOP("Endereço:"), QT_TR_NOOP("Município:"),
                                 QT_TR_NOOP("Estado:"), QT_TR_NOOP("Cep:"), QT_TR_NOOP("Praça Pagto.:"),
                                 QT_TR_NOOP("Insc. CNPJ N°:"), QT_TR_NOOP("Inscr. Est. N°:")};
        // Paired by position with the labels: both the municipality and the payment place show the
        // customer's city.
        const char* campos[] = {"sacado", "endereco", "cidade", "uf", "cep", "cidade", "cnpj", "inscricao_estadual"};
        for (int i = 0; i < 8; ++i) {
            // The eight customer rows are 5 units apart, from 44 below the copy's top; each name
            // adds the row index after the copy number.
            detalhe.add(label(nome("lblSacado") + QString::number(i), {0, y + 44 + i * 5.0, 30, 4}, tr(rotulos[i])));
            detalhe.add(field(nome("fldSacado") + QString::number(i), {31, y + 44 + i * 5.0, 120, 4},
                              QString::fromLatin1(campos[i])));
        }
        detalhe.add(label(nome("lblValorPor"), {0, y + 86, 20, 4}, tr("VALOR POR")));
        detalhe.add(label(nome("lblExtenso"), {0, y + 90, 20, 4}, tr("EXTENSO")));
        detalhe.add(memo(nome("memExtenso"), {22, y + 86, 175, 9}, QStringLiteral("valor_extenso")));
        detalhe.add(memo(nome("memMensagem"), {0, y + 97, 197, 9}, QStringLiteral("mensagem")));
        detalhe.add(label(nome("lblAceite"), {0, y + 112, 60, 4}, tr("Em ______/_______/_______")));
        detalhe.add(label(nome("lblDataAceite"), {0, y + 117, 60, 4}, tr("Data do Aceite")));
        detalhe.add(label(nome("lblAssSacado"), {70, y + 117, 60, 4}, tr("Assinatura do Sacado")));
        detalhe.add(label(nome("lblAssEmitente"), {140, y + 112, 57, 4}, tr("Assinatura do emitente")));
        detalhe.add(field(nome("fldEmitente"), {140, y + 117, 57, 4}, QStringLiteral("empresa")));
    }
    return def;
}

// Reopens Q_Duplicata so the report reads the current key 8 list, then previews it. The query is
// closed afterwards, also when the preview fails, before the error is passed on.
void TF_eDocImpressaoBoleto::ImprimeDuplicatas() {
    Q_Duplicata->close();
    Q_Duplicata->open();
    report::Report relatorio(DefinicaoDuplicata());
    relatorio.setDataSet(Q_Duplicata);
    try {
        framework::TF_Preview::Visualiza(relatorio);
    } catch (...) {
        Q_Duplicata->close();
        throw;
    }
    Q_Duplicata->close();
}

} // namespace brexa::bankslips
