#include "VencimentosNotaEntrada.h"

#include "TF_Titulo_Pagar.h"
#include "TF_Titulo_Pagar_Detalhe.h"

#include "TF_NotasEntradaDetalhe.h"
#include "U_BREXA.h"

#include "db/database.h"
#include "dialogs/Messages.h"
#include "widgets/dbcontrols.h"

#include <QToolButton>

#include <memory>

namespace brexa::payables {

namespace {

// The browser's list for one title (or none), every situation.
void abreLista(TF_Titulo_Pagar& nav, const QVariant& chave) {
    nav.Q_Empresa->open();
    db::Query& q = *nav.Q_TituloPagar;
    q.close();
    q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    q.paramByName(QStringLiteral("EMPRESA")).setValue(0);
    q.paramByName(QStringLiteral("USUARIO")).setValue(core::UsuarioBanco());
    for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.paramByName(QString::fromLatin1(s)).setValue(QStringLiteral("S"));
    q.open();
}

QVariant tituloAtual(const invoices::TF_NotasEntradaDetalhe& nota) {
    const db::Query& t = *nota.Q_Titulo_Pagar;
    if (!t.active() || t.isEmpty()) return {};
    return t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
}

QVariant valorDe(const char* sql, const QVariant& chave) {
    db::Query q(QStringLiteral("Data_Base"));
    q.setSQL(QString::fromUtf8(sql));
    q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    q.open();
    return q.eof() ? QVariant() : q.field(0).value();
}

void adiciona(invoices::TF_NotasEntradaDetalhe& form, TF_Titulo_Pagar& nav) {
    db::Query& nota = *form.Q_Nota_Entrada();
    if (nota.state() != db::DataSet::State::Edit && nota.state() != db::DataSet::State::Insert) nota.edit();
    form.Grava();
    nota.edit();
    const auto n = [&nota](const char* c) { return nota.fieldByName(QString::fromLatin1(c)).value(); };
    QVariant fornecedor = n("CODIGO_FORNECEDOR");
    QVariant cliente;
    if (fornecedor.isNull() || fornecedor.toDouble() == 0) {
        cliente = n("CODIGO_CLIENTE");
        const QVariant eFornecedor = valorDe(
            "SELECT /*PRG# 6774*/ 1 FROM BREXA_FIN.CLIENTE C JOIN BREXA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = "
            "C.ID_ENTIDADE WHERE C.CODIGO_CLIENTE = :CHAVE",
            cliente);
        if (eFornecedor.isNull()) {
            MessageDlg(TextosTituloPagar::tr("Atenção! Este cliente não é um fornecedor!"), MsgDlgType::Warning,
                       MsgDlgBtn::OK);
            throw Abort();
        }
        fornecedor = valorDe("SELECT F.CODIGO_FORNECEDOR FROM BREXA_FIN.CLIENTE C JOIN BREXA_MAT.FORNECEDOR F ON "
                             "F.ID_ENTIDADE = C.ID_ENTIDADE WHERE C.CODIGO_CLIENTE = :CHAVE",
                             cliente);
    }
    abreLista(nav, -1);
    nav.titulo = true;
    db::Query& t = *nav.Q_TituloPagar;
    t.insert();
    const auto f = [&t](const char* c) -> db::Field& { return t.fieldByName(QString::fromLatin1(c)); };
    const QVariant empresa = core::EmpresaAtual();
    f("SEQUENCIAL_NOTA_ENTRADA").setValue(n("SEQUENCIAL_NOTA_ENTRADA"));
    f("CODIGO_EMPRESA").setValue(empresa);
    f("CODIGO_EMPRESA_LOCAL").setValue(empresa);
    f("CODIGO_FORNECEDOR").setValue(fornecedor);
    if (!cliente.isNull()) f("CODIGO_CLIENTE").setValue(cliente);
    for (const char* c : {"DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO"})
        f(c).setValue(n("DATA_ENTRADA"));
    f("CODIGO_INDICE").setValue(1);
    f("ORIGEM").setAsString(QStringLiteral("M"));
    f("VALOR").setValue(n("VALOR_TOTAL"));
    f("NUMERO_TITULO_BANCO").setAsString(QStringLiteral("."));
    f("CODIGO_EMPENHO").setValue(valorDe("SELECT CODIGO_EMPENHO FROM BREXA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CHAVE",
                                         fornecedor));
    QString numero = nota.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString() +
                     valorDe("SELECT COMPLEMENTO_TITULO FROM BREXA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CHAVE", empresa)
                         .toString();
    if (const db::Field* c = nota.findField(QStringLiteral("NUMERO_COMPLEMENTO")); c && !c->isNull())
        numero += QStringLiteral(" a ") + c->asString();
    f("NUMERO_TITULO").setAsString(numero);
    QVariant especie = valorDe(
        "SELECT SEQUENCIAL_ESPECIE_DEFAULT FROM BREXA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CHAVE", empresa);
    if (especie.isNull() || especie.toDouble() == 0)
        especie = valorDe("SELECT E.SEQUENCIAL_ESPECIE_TITULO FROM BREXA_FIN.ESPECIE_TITULO E JOIN "
                          "BREXA_FIN.ESPECIE_TITULO_USUARIO U ON U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO "
                          "WHERE E.CODIGO_ESPECIE = 'DUP' AND U.USUARIO = TRIM(UPPER(SESSION_USER)) AND 1 = :CHAVE",
                          1);
    if (!especie.isNull()) {
        f("SEQUENCIAL_ESPECIE_TITULO").setValue(especie);
        f("CODIGO_ESPECIE").setValue(valorDe(
            "SELECT CODIGO_ESPECIE FROM BREXA_FIN.ESPECIE_TITULO WHERE SEQUENCIAL_ESPECIE_TITULO = :CHAVE", especie));
        f("DESCRICAO_ESPECIE_TITULO").setValue(
            valorDe("SELECT DESCRICAO FROM BREXA_FIN.ESPECIE_TITULO WHERE SEQUENCIAL_ESPECIE_TITULO = :CHAVE", especie));
    }
    f("RAZAO_SOCIAL_FORNECEDOR").setValue(
        valorDe("SELECT RAZAO_SOCIAL FROM BREXA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CHAVE", fornecedor));
    TF_Titulo_Pagar_Detalhe& ed = *nav.F_Titulo_Pagar_Detalhe;
    ed.AtivaOuDesativa = true;
    ed.origemBloqueada = true;
    if (core::LeConfiguracao(QStringLiteral("insere_titulo_automatico_nf")).toInt() == 1) {
        // Stored at once, in a transaction of its own: nothing is left pending on the connection.
        framework::GravaRegistro(t, [](bool) {}, [&t] { t.edit(); });
        ed.AlteraRegistro(t);
    } else {
        ed.MostraNaLinha(t);
    }
}

} // namespace

void VencimentoTitulo(invoices::TF_NotasEntradaDetalhe& form, int operacao) {
    auto nav = std::make_unique<TF_Titulo_Pagar>();
    TF_Titulo_Pagar_Detalhe& ed = *nav->F_Titulo_Pagar_Detalhe;
    if (operacao == int(OperacaoVencimento::Adiciona)) {
        adiciona(form, *nav);
    } else {
        const QVariant chave = tituloAtual(form);
        if (chave.isNull()) return;
        const QString origem =
            valorDe("SELECT ORIGEM FROM BREXA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE", chave).toString();
        if (operacao == int(OperacaoVencimento::Exclui) && (origem == u"A" || origem == u"T")) {
            db::Params p;
            p.add(QStringLiteral("CHAVE")).setValue(chave);
            db::Database::find(QStringLiteral("Data_Base"))
                ->execute(QStringLiteral("Update /*PRG# 6774*/ Brexa_Fin.Titulo_Pagar set sequencial_nota_entrada = "
                                         "null where sequencial_titulo_pagar = :CHAVE"),
                          p);
        } else {
            abreLista(*nav, chave);
            if (nav->Q_TituloPagar->isEmpty()) {
                MessageDlg(operacao == int(OperacaoVencimento::Modifica)
                               ? TextosTituloPagar::tr("Usuário não possui direitos para alterar este vencimento !")
                               : TextosTituloPagar::tr("Usuário não possui direitos para excluir este vencimento !"),
                           MsgDlgType::Information, MsgDlgBtn::OK);
            } else if (operacao == int(OperacaoVencimento::Modifica)) {
                ed.B_Novo->setVisible(false);
                ed.B_Novo->setEnabled(false);
                ed.Novo1->setVisible(false);
                ed.Novo1->setEnabled(false);
                ed.origemBloqueada = true;
                nav->B_Altera->click();
            } else {
                ed.AtivaOuDesativa = true;
                ed.ExcluiRegistro(*nav->Q_TituloPagar);
            }
        }
    }
    nav.reset();
    form.Q_Titulo_Pagar->close();
    form.Q_Titulo_Pagar->open();
}

namespace {
const bool g_vencimentosRegistrados =
    (invoices::telasNotaEntradaDetalhe().vencimentoTitulo = &VencimentoTitulo, true);
} // namespace

} // namespace brexa::payables
