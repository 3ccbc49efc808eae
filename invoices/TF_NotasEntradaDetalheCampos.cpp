// The invoice form's header fields: their searches (F3 or the button beside them) and the exit
// checks that complete descriptions and codes and refuse what cannot be stored.
#include "TF_NotasEntradaDetalhe.h"

#include "GravacaoNota.h"
#include "ItemEntradaDados.h"
#include "NotaEntradaDetalhe_p.h"
#include "NotasEntradaSql.h"

#include "U_BREXA.h"

#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "pesquisa/TF_PesquisaGlobal.h"
#include "pesquisa/TF_PesquisaGlobal2.h"
#include "widgets/fieldlink.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

namespace brexa::invoices {

using detalhe::executaComandoNota;
using detalhe::pesquisaAntigaNota;
using detalhe::pesquisaCincoNota;

namespace detalhe {

// The oldest search dialog over the statement, its values bound.
QVariant pesquisaAntigaNota(const char* texto, int resultado, bool palavra, Valores valores) {
    // Uses the one shared dialog F_PesquisaGlobal and returns a null value when it does not exist.
    // The dialog's query is closed before its statement is replaced, so the dialog opens on the
    // new text and not on the previous search's result set.
    framework::TF_PesquisaGlobal* d = framework::F_PesquisaGlobal;
    if (!d) return {};
    d->Query->close();
    d->Query->setSQL(QString::fromUtf8(texto));
    // Values are bound by name, and a name the statement does not contain is skipped. For example,
    // the object-cost search always passes codigo_conta_contabil, but only a statement with the
    // account clause appended uses it.
    for (const auto& [nome, valor] : valores)
        if (db::Param* p = d->Query->findParam(QString::fromLatin1(nome))) p->setValue(valor);
    // ResultField picks which column of the chosen row comes back. WordSearch sets how the typed
    // text is matched.
    d->ResultField = resultado;
    d->WordSearch = palavra;
    return d->Open();
}

// The "5" search dialog with its search panel over the statement, its values bound.
QVariant pesquisaCincoNota(const QString& texto, int resultado, int campo, int operador, Valores valores) {
    // Works like pesquisaAntigaNota but on the shared F_PesquisaGlobal5 dialog. Here the column
    // returned, the column searched and the operator go to Open together with the statement.
    framework::TF_PesquisaGlobal5* d = framework::F_PesquisaGlobal5;
    if (!d) return {};
    d->Query->close();
    d->Query->setSQL(texto);
    for (const auto& [nome, valor] : valores)
        if (db::Param* p = d->Query->findParam(QString::fromLatin1(nome))) p->setValue(valor);
    return d->Open(texto, resultado, campo, operador, framework::pgWordSearch, QString());
}

} // namespace detalhe

// Always throws. While the header is saved under the invoice's lock (m_recusaAdiada), the message
// and the focus are packed into the RecusaAdiada thrown, so they run later; otherwise they run now
// and a silent Abort stops the current step.
void TF_NotasEntradaDetalhe::recusa(const QString& texto, int tipo, QWidget* foco) {
    if (m_recusaAdiada)
        throw RecusaAdiada{[texto, tipo, foco] {
            MessageDlg(texto, MsgDlgType(tipo), MsgDlgBtn::OK);
            core::FocaControle(foco);
        }};
    // The message comes before the focus, so the field is focused after the clerk closes the
    // dialog.
    MessageDlg(texto, MsgDlgType(tipo), MsgDlgBtn::OK);
    core::FocaControle(foco);
    throw Abort();
}

void TF_NotasEntradaDetalhe::ligaCampos() {
    // For each edit, its FieldLink gets the exit handler (when given) and the search button. The
    // button's click runs pesquisa inside guard, so an exception from the search stops inside
    // guard rather than escaping the slot.
    const auto liga = [this](QLineEdit* edit, QToolButton* botao, void (TF_NotasEntradaDetalhe::*saida)()) {
        if (widgets::FieldLink* l = widgets::FieldLink::of(edit)) {
            if (saida) l->onExit = [this, saida](QWidget*) { (this->*saida)(); };
            // The destination city's button is connected below as a click, but it is not
            // registered as the search button of DBEdit22's link.
            if (botao && edit != DBEdit22) l->setSearchButton(botao);
        }
        if (botao)
            connect(botao, &QToolButton::clicked, this,
                    [this, botao] { guard([this, botao] { pesquisa(botao); }); });
    };
    liga(DBEdit1, b_fornecedor, nullptr); // its link follows the party (ligaParte)
    liga(DBEdit5, b_empresa, &TF_NotasEntradaDetalhe::EmpresaExit);
    liga(DBEdit28, b_categoria, &TF_NotasEntradaDetalhe::CategoriaExit);
    liga(DBEdit32, SpeedButton5, &TF_NotasEntradaDetalhe::PropriedadeRuralExit);
    // The cattle purchase order has a search but no exit check.
    liga(DBEdit51, SpeedButton9, nullptr);
    liga(DBEdit52, SpeedButton10, &TF_NotasEntradaDetalhe::TransportadoraExit);
    liga(DBEdit50, SpeedButton8, &TF_NotasEntradaDetalhe::IndiceExit);
    liga(DBEdit46, SpeedButton6, &TF_NotasEntradaDetalhe::EmpenhoExit);
    liga(DBEdit47, SpeedButton7, &TF_NotasEntradaDetalhe::ObjetoCustoExit);
    liga(DBEdit17, b_modalidade, &TF_NotasEntradaDetalhe::ModalidadeTransporteExit);
    liga(DBEdtModeloDocumento, B_ModeloDocumento, &TF_NotasEntradaDetalhe::ModeloDocumentoExit);
    // The stamp number and the discount have no search button, only an exit handler.
    liga(DBETimbrado, nullptr, &TF_NotasEntradaDetalhe::TimbradoExit);
    liga(DBEdit19, btnCidadeOrigem, &TF_NotasEntradaDetalhe::CidadeOrigemExit);
    liga(DBEdit22, btnCidadeDestino, &TF_NotasEntradaDetalhe::CidadeDestinoExit);
    liga(DBEditDescontos, nullptr, &TF_NotasEntradaDetalhe::DescontosExit);
}

// ===== Searches ====================================================================================

void TF_NotasEntradaDetalhe::pesquisa(QToolButton* botao) {
    // Each branch focuses its edit before the dialog opens, so the choice is written into the
    // field the clerk sees as current. A button not listed leaves edit null and nothing happens.
    db::Query& nota = *m_notas;
    const auto valor = [&](const char* campo) {
        return nota.fieldByName(QString::fromLatin1(campo)).value();
    };
    QLineEdit* edit = nullptr;
    QVariant escolhido;
    if (botao == b_fornecedor) {
        edit = DBEdit1;
        edit->setFocus();
        // The statement follows m_parteCliente, the same switch that binds DBEdit1 to CGC_CLIENTE
        // or CGC_FORNECEDOR.
        escolhido = pesquisaCincoNota(
            QString::fromUtf8(m_parteCliente ? sql::Q_Pesquisa_Cliente : sql::Q_Pesquisa_Fornecedor), 3, 1,
            1);
    } else if (botao == b_empresa) {
        edit = DBEdit5;
        edit->setFocus();
        escolhido = pesquisaAntigaNota(sql::Q_Pesquisa_Empresa, 1, false);
    } else if (botao == b_categoria) {
        edit = DBEdit28;
        edit->setFocus();
        escolhido = pesquisaAntigaNota(sql::Q_Pesquisa_Categoria, 2, false);
    } else if (botao == SpeedButton5) {
        edit = DBEdit32;
        edit->setFocus();
        // Rural properties are listed for the header's ID_ENTIDADE, which ParteExit fills from the
        // supplier found by CNPJ.
        escolhido = pesquisaCincoNota(QString::fromUtf8(sql::Q_Pesquisa_PropriedadeRural), 1, 2, 3,
                                      {{"ID_ENTIDADE", valor("ID_ENTIDADE")}});
    } else if (botao == SpeedButton9) {
        edit = DBEdit51;
        edit->setFocus();
        const db::Field& fornecedor = nota.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
        QString texto = QString::fromUtf8(sql::Q_Pesquisa_OrdemCompraGado);
        // The supplier filter is appended only for a supplier code that is set and not zero. With
        // CODIGO_FORNECEDOR null or 0, the statement has no such parameter, the binding is skipped
        // and every order is listed.
        if (!fornecedor.isNull() && fornecedor.asInteger() != 0)
            texto += u'\n' + QString::fromUtf8(sql::Q_Pesquisa_OrdemCompraGado_Fornecedor);
        escolhido = pesquisaCincoNota(texto, 1, 1, 1, {{"CODIGO_FORNECEDOR", fornecedor.value()}});
    } else if (botao == SpeedButton10) {
        edit = DBEdit52;
        edit->setFocus();
        escolhido = pesquisaCincoNota(QString::fromUtf8(sql::Q_Pesquisa_Transportadora), 1, 2, 1);
    } else if (botao == SpeedButton8) {
        edit = DBEdit50;
        edit->setFocus();
        escolhido = pesquisaAntigaNota(sql::Q_Pesquisa_Indice, 2, false);
    } else if (botao == SpeedButton6) {
        edit = DBEdit46;
        edit->setFocus();
        // Under the unified chart of accounts (plano_contas_unificado 1), commitments are searched
        // per the header's company; otherwise the plain list is used without parameters.
        escolhido = plano_contas_unificado == 1
                        ? pesquisaAntigaNota(sql::Q_Pesquisa_EmpenhoUnificado, 2, false,
                                             {{"CODIGO_EMPRESA", valor("CODIGO_EMPRESA")}})
                        : pesquisaAntigaNota(sql::Q_Pesquisa_Empenho, 2, false);
    } else if (botao == SpeedButton7) {
        edit = DBEdit47;
        edit->setFocus();
        QString texto = QString::fromUtf8(sql::Q_Pesquisa_ObjetoCusto);
        QVariant conta;
        if (plano_contas_unificado == 1) {
            // verifica_conta_contabil reloads Q_ContaContabil for the current commitment. A
            // POSSUI_OBJETO_CUSTO above 1 narrows the search to that account, so 2 filters while 0
            // or 1 leaves conta null and the list unfiltered.
            verifica_conta_contabil(campoTexto("CODIGO_EMPENHO"));
            if (!Q_ContaContabil->eof() &&
                Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger() > 1) {
                texto += u'\n' + QString::fromUtf8(sql::Q_Pesquisa_ObjetoCusto_Conta);
                conta = Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value();
            }
        }
        // The statement's UTF-8 bytes are held in utf8 for the call, since pesquisaAntigaNota
        // takes a character pointer.
        const QByteArray utf8 = texto.toUtf8();
        escolhido = pesquisaAntigaNota(utf8.constData(), 2, false, {{"codigo_conta_contabil", conta}});
    } else if (botao == b_modalidade) {
        edit = DBEdit17;
        edit->setFocus();
        escolhido = pesquisaAntigaNota(sql::Q_Pesquisa_ModalidadeTransporte, 1, true);
    } else if (botao == B_ModeloDocumento) {
        edit = DBEdtModeloDocumento;
        edit->setFocus();
        escolhido = pesquisaAntigaNota(sql::Q_Pesquisa_ModeloDocumento, 1, true);
        // A chosen document model is converted to text before it is picked into
        // DBEdtModeloDocumento.
        if (!escolhido.isNull()) escolhido = escolhido.toString();
    } else if (botao == btnCidadeOrigem || botao == btnCidadeDestino) {
        edit = botao == btnCidadeOrigem ? DBEdit19 : DBEdit22;
        edit->setFocus();
        // Both cities share one search; only the edit that receives the choice differs.
        escolhido = pesquisaCincoNota(QString::fromUtf8(sql::Q_Pesquisa_Cidade), 1, 2, 1);
    }
    // A null result, as when no dialog exists or no row was chosen, leaves the field untouched.
    // Otherwise pick writes the value through the link.
    if (!edit || escolhido.isNull()) return;
    if (widgets::FieldLink* l = widgets::FieldLink::of(edit)) l->pick(escolhido);
}

// ===== Exit handlers ===============================================================================

void TF_NotasEntradaDetalhe::ParteExit() {
    // Nothing changes outside edit. The fields of the other kind of party and the shared columns
    // NOME_CLIENTE_FORNECEDOR and CODIGO_CLIENTE_FORNECEDOR are cleared first, so the header never
    // keeps a client and a supplier at once.
    if (!emEdicao()) return;
    db::Query& nota = *m_notas;
    const auto campo = [&](const char* nome) -> db::Field& {
        return nota.fieldByName(QString::fromLatin1(nome));
    };
    // Only fields that hold a value are cleared.
    const auto limpa = [&](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            if (!campo(n).isNull()) campo(n).clear();
    };
    if (m_parteCliente) {
        limpa({"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
               "CODIGO_CLIENTE_FORNECEDOR"});
        // A client found by CNPJ fills both its own columns and the shared ones with the same code
        // and name. A CNPJ with no client also clears the client's code and name.
        auto c = dados::Consulta(sql::Q_Cliente_Cgc, {{"cgc", campo("CGC_CLIENTE").value()}});
        if (!c->eof()) {
            const QVariant codigo = c->fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
            const QVariant nome = c->fieldByName(QStringLiteral("RAZAO_SOCIAL")).value();
            campo("CODIGO_CLIENTE").setValue(codigo);
            campo("CODIGO_CLIENTE_FORNECEDOR").setValue(codigo);
            campo("RAZAO_SOCIAL_CLIENTE").setValue(nome);
            campo("NOME_CLIENTE_FORNECEDOR").setValue(nome);
        } else {
            limpa({"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE"});
        }
    } else {
        limpa({"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR",
               "CODIGO_CLIENTE_FORNECEDOR"});
        // The supplier's lookup also copies ID_ENTIDADE, the key of the rural-property search. A
        // CNPJ with no supplier clears it with the supplier's code and name.
        auto f = dados::Consulta(sql::Q_Fornecedor_Cgc, {{"cgc", campo("CGC_FORNECEDOR").value()}});
        if (!f->eof()) {
            const QVariant codigo = f->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
            const QVariant nome = f->fieldByName(QStringLiteral("RAZAO_SOCIAL")).value();
            campo("CODIGO_FORNECEDOR").setValue(codigo);
            campo("CODIGO_CLIENTE_FORNECEDOR").setValue(codigo);
            campo("RAZAO_SOCIAL_FORNECEDOR").setValue(nome);
            campo("NOME_CLIENTE_FORNECEDOR").setValue(nome);
            campo("ID_ENTIDADE").setValue(f->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
        } else {
            limpa({"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "ID_ENTIDADE"});
        }
    }
}

namespace {
// The first column of the statement's first row (null without a row) into the header's field.
void completaCampoNota(db::Query& nota, const char* campo, const char* texto, const char* parametro,
                       const QVariant& chave) {
    // With no row the field becomes null, so an unknown code erases a stale description.
    auto q = dados::Consulta(texto, {{parametro, chave}});
    const QVariant valor = q->eof() ? QVariant() : q->field(0).value();
    db::Field& f = nota.fieldByName(QString::fromLatin1(campo));
    // The field is written only when the value differs.
    if (f.value() != valor) f.setValue(valor);
}
} // namespace

void TF_NotasEntradaDetalhe::EmpresaExit() {
    if (!emEdicao()) return;
    completaCampoNota(*m_notas, "RAZAO_SOCIAL_EMPRESA", sql::Q_Empresa_RazaoSocial, "CODIGO_EMPRESA",
                      m_notas->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
}

void TF_NotasEntradaDetalhe::CategoriaExit() {
    // This runs even outside edit: unless the form is view-only, the header is put into edit
    // first, so that MostraFolders and the rest can clear fields.
    if (!m_somenteConsulta && !emEdicao()) m_notas->edit();
    const QVariant categoria = m_notas->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value();
    // m_categoriaMudou is true only when the value differs from the one the tabs were last chosen
    // for. The scope guard resets it after the four steps, even when one throws, so a later
    // MostraFolders from elsewhere clears nothing.
    m_categoriaMudou = categoria != m_categoriaMostrada;
    m_categoriaMostrada = categoria;
    const auto fim = qScopeGuard([this] { m_categoriaMudou = false; });
    MostraFolders();
    Valida_UF_Destino();
    // An item changed from now on follows the new category's rules.
    passaChavesCategoriaItens();
    ExibeChaveAcesso();
}

void TF_NotasEntradaDetalhe::PropriedadeRuralExit() {
    if (!emEdicao()) return;
    const db::Field& id = m_notas->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"));
    // A null or 0 property leaves the description as it is.
    if (id.isNull() || id.asInteger() == 0) return;
    completaCampoNota(*m_notas, "PROPRIEDADE_RURAL", sql::Q_PropriedadeRural_Descricao,
                      "ID_PROPRIEDADE_RURAL", id.value());
}

void TF_NotasEntradaDetalhe::TransportadoraExit() {
    if (!emEdicao()) return;
    const db::Field& codigo = m_notas->fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    // A 0 carrier code leaves the name as it is, while a null code still runs the lookup with a
    // null key.
    if (!codigo.isNull() && codigo.asInteger() == 0) return;
    completaCampoNota(*m_notas, "RAZAO_SOCIAL_TRANSPORTADORA", sql::Q_Transportadora_RazaoSocial,
                      "SEQUENCIAL_TRANSPORTADORA", codigo.value());
}

void TF_NotasEntradaDetalhe::IndiceExit() {
    if (!emEdicao()) return;
    completaCampoNota(*m_notas, "DESCRICAO_INDICE", sql::Q_Indice_Descricao, "CODIGO_INDICE",
                      m_notas->fieldByName(QStringLiteral("CODIGO_INDICE")).value());
}

void TF_NotasEntradaDetalhe::EmpenhoExit() {
    if (!emEdicao()) return;
    // The code is trimmed, and the description is refreshed before the empty-code return, so
    // clearing the code also clears the description.
    const QString codigo = campoTexto("CODIGO_EMPENHO").trimmed();
    auto e = dados::Consulta(sql::Q_Empenho_Dados, {{"codigo_empenho", codigo}});
    db::Field& descricao = m_notas->fieldByName(QStringLiteral("DESCRICAO_EMPENHO"));
    const QVariant texto = e->eof() ? QVariant() : e->fieldByName(QStringLiteral("DESCRICAO")).value();
    if (descricao.value() != texto) descricao.setValue(texto);
    if (codigo.isEmpty()) return;
    if (plano_contas_unificado == 1) verifica_conta_contabil(codigo);
    if (e->eof()) return; // a code that is not registered is refused by the save's account check
    // The active flag is checked first, so an inactive commitment shows only that message, even
    // when it is also not enabled for the financial side.
    if (e->fieldByName(QStringLiteral("ATIVO")).asInteger() == 0)
        recusa(tr("Empenho Desativado!!"), int(MsgDlgType::Warning), DBEdit46);
    if (e->fieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).asInteger() == 0)
        recusa(tr("Empenho não ativado para Financeiro!!"), int(MsgDlgType::Warning), DBEdit46);
}

void TF_NotasEntradaDetalhe::ObjetoCustoExit() {
    if (!emEdicao()) return;
    const db::Field& codigo = m_notas->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    auto o = dados::Consulta(sql::Q_ObjetoCusto_Dados, {{"codigo_objeto_custo", codigo.value()}});
    db::Field& descricao = m_notas->fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    const QVariant texto = o->eof() ? QVariant() : o->fieldByName(QStringLiteral("DESCRICAO")).value();
    if (descricao.value() != texto) descricao.setValue(texto);
    // Refuses only a code that is set, registered and inactive. An unregistered code just loses
    // its description.
    if (!codigo.isNull() && !o->eof() && o->fieldByName(QStringLiteral("ATIVO")).asInteger() == 0)
        recusa(tr("Objeto de Custo não esta Ativo!!"), int(MsgDlgType::Warning), DBEdit47);
}

void TF_NotasEntradaDetalhe::ModalidadeTransporteExit() {
    // This requires the Edit state itself, not emEdicao().
    if (m_notas->state() != db::DataSet::State::Edit) return;
    db::Query& nota = *m_notas;
    const QString codigo = campoTexto("CODIGO_MODALIDADE_TRANSPORTE");
    // An empty code clears the modality's id and description and sets UTILIZA_PLACA to 0.
    if (codigo.isEmpty()) {
        nota.fieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE")).clear();
        nota.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE_TRANSP")).clear();
        nota.fieldByName(QStringLiteral("UTILIZA_PLACA")).setAsInteger(0);
        return;
    }
    auto m = dados::Consulta(sql::Q_ModalidadeTransporte_Dados, {{"codigo_modalidade_transporte", codigo}});
    // An unknown code refuses before anything is copied, so the header keeps the previous
    // modality's fields.
    if (m->eof()) recusa(tr("Modalidade de Transporte não encontrada!"), int(MsgDlgType::Warning), DBEdit17);
    for (const char* campo : {"ID_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP", "UTILIZA_PLACA"})
        nota.fieldByName(QString::fromLatin1(campo))
            .setValue(m->fieldByName(QString::fromLatin1(campo)).value());
    // The plate fields show only when the modality's UTILIZA_PLACA is 1.
    MostraPlacaVeiculo(m->fieldByName(QStringLiteral("UTILIZA_PLACA")).asInteger() == 1);
}

void TF_NotasEntradaDetalhe::ModeloDocumentoExit() {
    db::Query& nota = *m_notas;
    const QString codigo = campoTexto("CODIGO_MODELO_DOCUMENTO");
    // The lookup and its refusal run in any state, but the header's fields are written only in
    // edit.
    const bool edicao = emEdicao();
    db::Field& descricao = nota.fieldByName(QStringLiteral("DESCRICAO_MODELO_DOCUMENTO"));
    db::Field& id = nota.fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD"));
    if (!codigo.isEmpty()) {
        auto m = dados::Consulta(sql::Q_ModeloDocumento_Dados, {{"codigo", codigo}});
        if (m->eof()) {
            if (edicao) {
                descricao.clear();
                id.clear();
            }
            // Dados is brought forward before the refusal, so the focus in recusa lands on a
            // visible field.
            PageControl1->setCurrentWidget(TabSheet1);
            recusa(tr("Modelo do Documento inválido ou não cadastrado!"), int(MsgDlgType::Warning),
                   DBEdtModeloDocumento);
        }
        if (edicao) {
            descricao.setValue(m->fieldByName(QStringLiteral("DESCRICAO")).value());
            id.setValue(m->fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).value());
        }
        // As with the category, m_modeloMudou is true only when the code differs from the one last
        // shown. Leaving the field with the same code therefore runs ConfiguraNotaEnergiaEletrica
        // without clearing the energy codes, and the guard resets the flag even on a throw.
        m_modeloMudou = codigo != m_modeloMostrado.toString();
        m_modeloMostrado = codigo;
        const auto fim = qScopeGuard([this] { m_modeloMudou = false; });
        ConfiguraNotaEnergiaEletrica();
    } else if (edicao) {
        descricao.clear();
        id.clear();
    }
    // Reached for a valid or empty code, but not after a refusal, which throws.
    ExibeChaveAcesso();
}

void TF_NotasEntradaDetalhe::TimbradoExit() {
    if (!emEdicao()) return;
    db::Query& nota = *m_notas;
    const db::Field& numero = nota.fieldByName(QStringLiteral("NUMERO_TIMBRADO"));
    db::Field& id = nota.fieldByName(QStringLiteral("ID_CONTROLE_TIMBRADO"));
    db::Field& validade = nota.fieldByName(QStringLiteral("DATA_VALIDADE"));
    // A null number clears the stamp's id and validity, with no lookup.
    if (numero.isNull()) {
        id.clear();
        validade.clear();
        return;
    }
    // The stamp is looked up by supplier and number together, so the same number under another
    // supplier is not found.
    auto t = dados::Consulta(
        sql::Q_ControleTimbrado,
        {{"codigo_fornecedor", nota.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value()},
         {"numero_timbrado", numero.value()}});
    // An unknown stamp refuses as an error. The id and validity then keep their previous values.
    if (t->eof())
        recusa(tr("Número Timbrado inválido ou não cadastrado! Por favor, verifique!"),
               int(MsgDlgType::Error), DBETimbrado);
    id.setValue(t->fieldByName(QStringLiteral("ID_CONTROLE_TIMBRADO")).value());
    validade.setValue(t->fieldByName(QStringLiteral("DATA_VALIDADE")).value());
}

void TF_NotasEntradaDetalhe::CidadeOrigemExit() {
    if (!emEdicao()) return;
    // Both cities use one description lookup keyed by id_cidade, each on its own field.
    completaCampoNota(*m_notas, "CID_ORIG_DESC", sql::Q_Cidade_Descricao, "id_cidade",
                      m_notas->fieldByName(QStringLiteral("ORIGEM_FRETE")).value());
}

void TF_NotasEntradaDetalhe::CidadeDestinoExit() {
    if (!emEdicao()) return;
    completaCampoNota(*m_notas, "CID_DEST_DESC", sql::Q_Cidade_Descricao, "id_cidade",
                      m_notas->fieldByName(QStringLiteral("DESTINO_FRETE")).value());
}

// ===== Discount ====================================================================================

void TF_NotasEntradaDetalhe::DescontosExit() {
    // Spreading the discount saves the invoice: a clerk who may only look never gets there.
    if (m_somenteConsulta || NO_Update) return;
    const db::Field& f = m_notas->fieldByName(QStringLiteral("DESCONTOS"));
    // A null discount counts as 0.
    new_descontos = f.isNull() ? 0 : f.asFloat();
    verificaDesconto();
}

void TF_NotasEntradaDetalhe::verificaDesconto() {
    // Nothing happens when the discount is unchanged or when both the old and the new value are 0
    // or less. For example, old 0 and new -5 stops here, while old 10 and new 0 goes on.
    if (new_descontos == old_descontos || (new_descontos <= 0 && old_descontos <= 0)) return;
    db::Query& nota = *m_notas;
    const QVariant sequencial = nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    auto itens = dados::Consulta(sql::Q_ItensTributacaoManual, {{"sequencial_nota_entrada", sequencial}});
    // Q_ItensTributacaoManual gives the item count in QTDE and, in ALTERADA, whether any tax line
    // was edited by hand; an invoice without items stops here.
    if (itens->fieldByName(QStringLiteral("QTDE")).asInteger() == 0) return;
    bool espalha = true;
    // The confirmation is asked only when a tax line was edited by hand. Any answer but Yes puts
    // the old discount back into the header and skips the spreading.
    if (itens->fieldByName(QStringLiteral("ALTERADA")).asInteger() == 1 &&
        MessageDlg(
            tr("Existem tributações que foram alteradas manualmente, devido a essa alteração as "
               "tributações serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?"),
            MsgDlgType::Warning, MsgDlgBtn::Yes | MsgDlgBtn::No) != MsgDlgBtn::Yes) {
        if (!emEdicao()) nota.edit();
        nota.fieldByName(QStringLiteral("DESCONTOS")).setAsFloat(old_descontos);
        espalha = false;
    }
    if (espalha) {
        if (!emEdicao()) nota.edit();
        // The header, with its new discount, is saved before the spreading command runs on the
        // stored invoice. It is then put back into edit, so the form stays editable.
        gravaCabecalho(false);
        nota.edit();
        executaComandoNota(sql::Q_GeraRateioItens, {{"p_sequencial_nota_entrada", sequencial}});
        // The items show their share of the discount.
        if (!Q_Item_Entrada->hasPendingChanges()) reabre(Q_Item_Entrada);
    }
    new_descontos = old_descontos;
}

} // namespace brexa::invoices
