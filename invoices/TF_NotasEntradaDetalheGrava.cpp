// The invoice form's save: the header's validations in their order before it is posted, then
// the record editor's transaction, in which the server recomputes the invoice from the header as
// written and the renumbering is recorded; after the commit the form shows the server's values.
#include "TF_NotasEntradaDetalhe.h"

#include "GravacaoNota.h"
#include "ItemEntradaDados.h"
#include "NotaEntradaDetalhe_p.h"
#include "NotasEntradaSql.h"

#include "U_BREXA.h"

#include "db/errors.h"
#include "dialogs/Messages.h"
#include "widgets/fieldlink.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>

#include <limits>

namespace brexa::invoices {

using detalhe::executaComandoNota;

namespace {

// Two nulls are the same number, and a null never matches a value. Otherwise the fields compare as
// decimals, so a stored 15 and a typed 15.0 count as equal.
bool mesmoNumeroNota(const db::Field& a, const db::Field& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    return a.asDecimal() == b.asDecimal();
}

// Compares as trimmed text, so a stored "1  " and a typed "1" count as the same series or species.
bool mesmoTextoNota(const db::Field& a, const db::Field& b) {
    return a.asString().trimmed() == b.asString().trimmed();
}

// A null number becomes 0. A value above the int range or below zero becomes -1, so the cast never
// wraps: 3000000000 gives -1, and 4521 stays 4521.
int inteiroNota(const db::Field& f) {
    const qint64 v = f.isNull() ? 0 : f.asInteger();
    return v > std::numeric_limits<int>::max() || v < 0 ? -1 : int(v);
}

} // namespace

// ===== Save ========================================================================================

void TF_NotasEntradaDetalhe::B_GravaClick() {
    // Opens the edit if needed, then runs the pending field exits before the base save, so that
    // values set by the exits are in the record that gets posted.
    if (!emEdicao()) m_notas->edit();
    ExecutaOnExit();
    TF_DetailGrid2::B_GravaClick();
}

// Saves the header through the shared road, with the pending field exits run first.
void TF_NotasEntradaDetalhe::Grava() {
    gravaCabecalho(true);
}

void TF_NotasEntradaDetalhe::gravaCabecalho(bool saiDoCampo) {
    // A clerk who may only look never writes the invoice, whatever road asks for it.
    if (m_somenteConsulta || NO_Update) throw Abort();
    // A caller that already ran the exits passes false, so they do not run a second time.
    if (saiDoCampo) ExecutaOnExit();
    db::Query& nota = *m_notas;
    if (!emEdicao()) nota.edit();
    // The renumbering is recorded by the save that stores it, inside its transaction, whichever
    // road saves the header (its own button or a goods item's save).
    m_renumerada = nota.fieldByName(QStringLiteral("NOTA_ENTRADA")).asInteger() != numero_antigo;
    // The guard clears the flag on every way out, thrown errors included. A failed or aborted save
    // therefore leaves no renumbering mark for the next save.
    const auto fim = qScopeGuard([this] { m_renumerada = false; });
    try {
        framework::GravaRegistro(
            nota, OnCommit, [this] { Altera(); }, OnLock);
    } catch (const db::DatabaseError& e) {
        // Only a lost connection becomes a message here. Every other database error goes on up
        // unchanged.
        if (!e.isConnectionLost()) throw;
        // Shows the driver's detail when there is one, and the plain message otherwise.
        MessageDlg(
            tr("A conexão com o banco de dados foi perdida durante a gravação da nota; a gravação não foi "
               "confirmada. Os dados digitados continuam na tela.\n\n%1")
                .arg(e.detail().isEmpty() ? e.message() : e.detail()),
            MsgDlgType::Error, MsgDlgBtn::OK);
        // Stops the caller's road. numero_antigo is left untouched, so the next attempt still sees
        // the renumbering.
        throw Abort();
    }
    // After a good save the stored number becomes the baseline. For example, 100 renumbered to 105
    // and saved makes 105 the number that later saves compare against.
    numero_antigo = nota.fieldByName(QStringLiteral("NOTA_ENTRADA")).asInteger();
    // The totals the server recomputed, as stored.
    nota.refreshRecord(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
}

// Runs the header's validations on the current values without saving. A clerk who may only look
// gets no checks at all.
void TF_NotasEntradaDetalhe::confereCabecalhoAntesDaTrava() {
    if (m_somenteConsulta || NO_Update) return;
    db::Query& nota = *m_notas;
    // Only a record in browse is put into edit here. A record the caller already had in edit keeps
    // its state and its pending changes.
    const bool navegando = nota.state() == db::DataSet::State::Browse;
    if (navegando) nota.edit();
    // Whatever the checks set (the party's codes) is set again by the save's own run of them.
    const auto volta = qScopeGuard([&] {
        // Cancels only the edit this method opened, whether the checks pass or one of them
        // refuses. This drops the party codes the checks may have set.
        if (navegando && nota.state() == db::DataSet::State::Edit) nota.cancel();
    });
    Q_Nota_EntradaBeforePost();
}

void TF_NotasEntradaDetalhe::gravaCabecalhoTravado() {
    // The flag is raised for the length of this save only. The guard lowers it again even when the
    // save throws.
    m_recusaAdiada = true;
    const auto fim = qScopeGuard([this] { m_recusaAdiada = false; });
    // A header in browse goes into edit before Grava runs.
    if (m_notas->state() == db::DataSet::State::Browse) m_notas->edit();
    Grava();
}

void TF_NotasEntradaDetalhe::aposGravar(bool excluindo) {
    // A deletion records nothing and asks the server for no recomputation.
    if (excluindo) return;
    db::Query& nota = *m_notas;
    const QVariant sequencial = nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    // The audit line is written only when this save changed the invoice number.
    if (m_renumerada) {
        // The database user's name comes from the first column of the query's current row.
        auto u = dados::Consulta(sql::Q_UsuarioBanco, {});
        Usuario = u->field(0).asString();
        // The audit line is data of the log, in the system's own words whatever the clerk's language.
        Log_Brexa =
            QStringLiteral(
                "(Alteração) Numero Antigo da Nota: %1 - Numero Novo da Nota: %2 - Usuário: %3 - Data: %4")
                .arg(numero_antigo)
                .arg(nota.fieldByName(QStringLiteral("NOTA_ENTRADA")).asInteger())
                .arg(Usuario, core::DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
        // Logged as an update of the invoice form, with the old number, the new number, the user
        // and the server's date.
        core::GravaLogAuditoria(Log_Brexa, QStringLiteral("update"), QStringLiteral("F_NotasEntradaDetalhe"));
    }
    // The server recomputes the invoice from the header as now written.
    if (nota.fieldByName(QStringLiteral("NOTA_ENTRADA")).asInteger() != 0)
        executaComandoNota(sql::Q_AtualizaNotaEntrada, {{"SEQUENCIAL_NOTA", sequencial}});
}

void TF_NotasEntradaDetalhe::B_NovoClick() {
    // Invoices come into the system by their own roads, never through this form: a new-record
    // key or command saves nothing and opens no blank invoice.
}

// The menu's new command goes through the same empty road as the button, so it does nothing
// either.
void TF_NotasEntradaDetalhe::Novo1Click() {
    B_NovoClick();
}

// ===== Validations =================================================================================

void TF_NotasEntradaDetalhe::Q_Nota_EntradaBeforePost() {
    db::Query& nota = *m_notas;
    // 1
    if (campoTexto("CODIGO_MODELO_DOCUMENTO").trimmed().isEmpty()) {
        // Switches to the "Dados" tab before refusing, so the field named in the message can be
        // seen.
        PageControl1->setCurrentWidget(TabSheet1);
        recusa(tr("É necessário informar o Modelo do Documento na Aba Dados! "), int(MsgDlgType::Error),
               DBEdtModeloDocumento);
    }
    // 2
    confereNotaArmazenada();
    // 3-4: the party's codes by its CNPJ; one that is not registered stores no party.
    const db::Field& cgcFornecedor = nota.fieldByName(QStringLiteral("CGC_FORNECEDOR"));
    // A null or empty supplier CNPJ skips the lookup. For the client below, only a null skips it,
    // so an empty client CNPJ is still looked up.
    if (!cgcFornecedor.asString().isEmpty()) {
        auto f = dados::Consulta(sql::Q_Fornecedor_Cgc, {{"cgc", cgcFornecedor.value()}});
        db::Field& codigo = nota.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
        const QVariant valor =
            f->eof() ? QVariant() : f->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
        // Writes the code only when it differs from the current one. An unknown CNPJ leaves the
        // code null.
        if (codigo.value() != valor) codigo.setValue(valor);
    }
    const db::Field& cgcCliente = nota.fieldByName(QStringLiteral("CGC_CLIENTE"));
    if (!cgcCliente.isNull()) {
        auto c = dados::Consulta(sql::Q_Cliente_Cgc, {{"cgc", cgcCliente.value()}});
        db::Field& codigo = nota.fieldByName(QStringLiteral("CODIGO_CLIENTE"));
        const QVariant valor =
            c->eof() ? QVariant() : c->fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
        if (codigo.value() != valor) codigo.setValue(valor);
    }
    // 5-7
    confereDatas();
    // 8
    if (plano_contas_unificado == 1) conferePlanoContas();
    // 9
    confereCategoria();
    // 10
    if (DBEditChaveAcesso->isEnabled()) confereChaveAcesso();
}

// Compares the form's header with the stored row of the same invoice. An invoice with no stored
// row passes.
void TF_NotasEntradaDetalhe::confereNotaArmazenada() {
    db::Query& nota = *m_notas;
    const auto campo = [&](const char* n) -> const db::Field& {
        return nota.fieldByName(QString::fromLatin1(n));
    };
    auto a = dados::Consulta(sql::Q_NotaArmazenada,
                              {{"sequencial_nota_entrada", campo("SEQUENCIAL_NOTA_ENTRADA").value()}});
    if (a->eof()) return;
    const auto armazenado = [&](const char* n) -> const db::Field& {
        return a->fieldByName(QString::fromLatin1(n));
    };
    // A null number on one side only also counts as a renumbering.
    const bool renumerada = !mesmoNumeroNota(campo("NOTA_ENTRADA"), armazenado("NOTA_ENTRADA"));
    // Renumbering is refused only for a stored situation "A" whose species, series, company and
    // supplier all match the form. For example, 100 changed to 101 with everything else equal is
    // refused.
    if (renumerada && armazenado("SITUACAO").asString() == u"A" &&
        mesmoTextoNota(armazenado("ESPECIE"), campo("ESPECIE")) &&
        mesmoTextoNota(armazenado("SERIE"), campo("SERIE")) &&
        mesmoNumeroNota(armazenado("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA")) &&
        mesmoNumeroNota(armazenado("CODIGO_FORNECEDOR"), campo("CODIGO_FORNECEDOR")))
        recusa(tr("Esta nota já foi transmitida, impossível alterar sua numeração!"), int(MsgDlgType::Error),
               DBEdit4);
    // When the stored category prints a return invoice, any change of number, species or series is
    // refused, whatever the situation.
    if ((renumerada || !mesmoTextoNota(armazenado("ESPECIE"), campo("ESPECIE")) ||
         !mesmoTextoNota(armazenado("SERIE"), campo("SERIE"))) &&
        armazenado("IMPRIME_NOTA_DEVOLUCAO").asInteger() == 1)
        recusa(
            tr("Não é permitido alterar série, espécie ou numeração de notas quando Categoria Imprime Nota "
               "Devolução! Pois notas com esta opção são transmitidas!"),
            int(MsgDlgType::Error), DBEdit4);
}

void TF_NotasEntradaDetalhe::confereDatas() {
    db::Query& nota = *m_notas;
    const db::Field& emissao = nota.fieldByName(QStringLiteral("DATA_EMISSAO"));
    const db::Field& entrada = nota.fieldByName(QStringLiteral("DATA_ENTRADA"));
    const QVariant sequencial = nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    // 5
    if (emissao.value() != emissao.oldValue() && validar_emissao_compra()) {
        auto o = dados::Consulta(sql::Q_OrdemCompraEmissaoMaior, {{"sequencial_nota_entrada", sequencial},
                                                                   {"data_emissao", emissao.asDate()}});
        // Any count above zero refuses the date.
        if (o->fieldByName(QStringLiteral("QTDE")).asInteger() > 0)
            recusa(tr("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"),
                   int(MsgDlgType::Error), DBDateEmissao);
    }
    // 6
    if (!entrada.isNull() && !emissao.isNull() && entrada.asDate() < emissao.asDate())
        recusa(tr("ATENÇÃO: A data emissão da nota não pode ser maior que a data entrada!"),
               int(MsgDlgType::Error), DBDateEmissao);
    // 7: the order billed last decides.
    auto p = dados::Consulta(sql::Q_PedidosDevolvidos, {{"sequencial_nota_entrada", sequencial}});
    // Only the query's first row is checked, and only when the invoice has an issue date.
    if (!p->eof() && !emissao.isNull()) {
        const db::Field& faturamento = p->fieldByName(QStringLiteral("DATA_FATURAMENTO"));
        // A billing date after the issue date is refused; the same day passes. Billed 10/03 with
        // issue 05/03 is refused.
        if (!faturamento.isNull() && faturamento.asDate() > emissao.asDate())
            recusa(tr("ATENÇÃO: A data emissão da nota de devolução não pode ser menor que a data "
                      "faturamento do "
                      "pedido devolvido! Pedido: %1 Data Faturamento: %2")
                       .arg(p->fieldByName(QStringLiteral("NUMERO_PEDIDO")).asString(),
                            faturamento.asDate().toString(QStringLiteral("dd/MM/yyyy"))),
                   int(MsgDlgType::Error), DBDateEmissao);
    }
}

// Checks the cost object and the commitment against the account that verifica_conta_contabil
// leaves in Q_ContaContabil.
void TF_NotasEntradaDetalhe::conferePlanoContas() {
    db::Query& nota = *m_notas;
    const QString empenho = campoTexto("CODIGO_EMPENHO");
    verifica_conta_contabil(empenho);
    // True when the commitment led to an account row.
    const bool conta = !Q_ContaContabil->eof();
    db::Field& objeto = nota.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    // An account that takes cost objects must list the line's cost object. A count of 0 refuses
    // it, before the next step can clear anything.
    if (conta && Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger() >= 1) {
        auto o = dados::Consulta(
            sql::Q_ObjetoCustoDaConta,
            {{"codigo_objeto_custo", objeto.value()},
             {"codigo_conta_contabil",
              Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()}});
        if (o->fieldByName(QStringLiteral("QTDE")).asInteger() == 0)
            recusa(tr("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                   int(MsgDlgType::Error), DBEdit47);
    }
    // An account without cost centres drops the cost object silently instead of refusing it.
    if (conta && Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger() == 0 &&
        !objeto.isNull())
        objeto.clear();
    // A commitment that is set must belong to the invoice's company and be visible to the
    // financial module. A count of 0 refuses it.
    if (!nota.fieldByName(QStringLiteral("CODIGO_EMPENHO")).isNull()) {
        auto v = dados::Consulta(
            sql::Q_ContaContabilValida,
            {{"CODIGO_EMPENHO", empenho},
             {"CODIGO_EMPRESA", nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
        if (v->fieldByName(QStringLiteral("QTDE")).asInteger() == 0)
            recusa(tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                      "Financeiro! É "
                      "necessário configurá-la no cadastro de Plano de Contas! "),
                   int(MsgDlgType::Error), DBEdit46);
    }
}

// An unchanged category passes at once.
void TF_NotasEntradaDetalhe::confereCategoria() {
    const db::Field& categoria = m_notas->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"));
    if (categoria.value() == categoria.oldValue()) return;
    // A category that is not found counts as one that does not print (0).
    const auto imprime = [](const QVariant& codigo) {
        auto c = dados::Consulta(sql::Q_CategoriaImprimeNota, {{"sequencial_categoria_entrada", codigo}});
        return c->eof() ? qint64(0) : c->fieldByName(QStringLiteral("IMPRIME_NOTA_DEVOLUCAO")).asInteger();
    };
    const qint64 nova = imprime(categoria.value());
    // Moving between two categories with the same flag is allowed, for example two that both
    // print.
    if (nova == imprime(categoria.oldValue())) return;
    // The old category is shown as decimal text when it holds a decimal, and as its plain text
    // otherwise.
    const QString antigo = db::decimalOf(categoria.oldValue())
                               ? db::decimalOf(categoria.oldValue())->toString()
                               : categoria.oldValue().toString();
    const QString novo = categoria.asString();
    // The message follows the new flag: a new value of 0 means the old category printed and the
    // new one does not.
    recusa(nova == 0
               ? tr("Não é possível alterar a categoria %1 que imprime nota, para a %2 que não imprime!")
                     .arg(antigo, novo)
               : tr("Não é possível alterar a categoria %1 que não imprime nota, para a %2 que imprime!")
                     .arg(antigo, novo),
           int(MsgDlgType::Error), DBEdit28);
}

void TF_NotasEntradaDetalhe::confereChaveAcesso() {
    db::Query& nota = *m_notas;
    const auto campo = [&](const char* n) -> const db::Field& {
        return nota.fieldByName(QString::fromLatin1(n));
    };
    const QString chave = campo("CHAVE_ACESSO_NFE").asString();
    // An empty key is refused before any of the other checks run.
    if (chave.isEmpty()) {
        PageControl1->setCurrentWidget(TabSheet1);
        recusa(tr("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"),
               int(MsgDlgType::Warning), DBEditChaveAcesso);
    }
    bool numerica = false;
    // The series is trimmed before parsing, so " 1 " gives 1.
    const int serie = campo("SERIE").asString().trimmed().toInt(&numerica);
    // A series that is not a number stops the save at its warning.
    if (!numerica) {
        PageControl1->setCurrentWidget(TabSheet1);
        recusa(tr("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"),
               int(MsgDlgType::Warning), DBEditSerie);
    }
    const QString uf = campo("UF_CLIENTE_FORNECEDOR").asString();
    // The supplier's state must be registered, and its row supplies the Sefaz agency code.
    auto e = dados::Consulta(sql::Q_EstadoSefaz, {{"UF", uf}});
    if (e->eof())
        recusa(tr("Estado (%1) Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por "
                  "Favor "
                  "Verifique o Cadastro!")
                   .arg(uf),
               int(MsgDlgType::Warning), DBEditChaveAcesso);
    const db::Field& sefaz = e->fieldByName(QStringLiteral("CODIGO_ORGAO_SEFAZ"));
    // A null code and a code of 0 are refused alike.
    if (sefaz.isNull() || sefaz.asInteger() == 0)
        recusa(tr("É Necessário informar o Código do Orgão Sefaz para o Estado %1, Essa Código deve ser "
                  "informado no "
                  "Cadastro de estado!")
                   .arg(uf),
               int(MsgDlgType::Warning), DBEditChaveAcesso);
    // The key is validated against the agency, supplier CNPJ, issue date at midnight, model,
    // series and number. A model that is not numeric gives 0, and a number out of range gives -1.
    const QString divergencia =
        ValidaChaveAcesso(chave, int(sefaz.asInteger()), campo("CGC_FORNECEDOR").asString(),
                          QDateTime(campo("DATA_EMISSAO").asDate(), QTime(0, 0)),
                          campo("CODIGO_MODELO_DOCUMENTO").asString().toInt(), serie,
                          inteiroNota(campo("NOTA_ENTRADA")), QString());
    // Any text that comes back is the mismatch, and it is shown as the refusal on the key field.
    if (!divergencia.isEmpty()) {
        PageControl1->setCurrentWidget(TabSheet1);
        recusa(divergencia, int(MsgDlgType::Warning), DBEditChaveAcesso);
    }
}

} // namespace brexa::invoices
