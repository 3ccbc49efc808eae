/*
 * Checks whether a bank account's nosso-número sequence has reached the end of the range stored
 * for it, and warns the clerk in a modal form. VerificaFaixaNossoNumero opens the range query with
 * the bank code and account sequence, then hands the open row to VerificaFaixaNossoNumeroLida.
 * That function reads the columns into a DadosFaixaNossoNumero, lets DecideFaixaNossoNumero choose
 * the message and the answer, and shows the message when there is one. Database errors from either
 * stage go to falhaDaVerificacao, which reports them and answers as if the range were exhausted.
 */
#include "bankslips/geracao/U_MensagemNossoNumero.h"

#include "bankslips/geracao/RegrasBoleto.h"
#include "db/errors.h"
#include "db/field.h"
#include "db/format.h"
#include "db/query.h"
#include "dialogs/Messages.h"

#include <QLabel>
#include <QToolButton>

namespace brexa::bankslips {

QPointer<TF_MensagemNossoNumero> F_MensagemNossoNumero;

TF_MensagemNossoNumero::TF_MensagemNossoNumero(QWidget* parent) : framework::TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_MensagemNossoNumero"));
    setWindowTitle(tr("Limite da Faixa de Nosso Número atingido ..."));
    resize(469, 225);
    // B_Sair is checked because the base form may not provide it; when present it is the form's
    // only button, so it reads "Ok".
    if (B_Sair) B_Sair->setText(tr("&Ok"));
    lblMensagem = new QLabel(this);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setGeometry(5, 51, 455, 123);
    lblMensagem->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMensagem->setWordWrap(true);
    QFont fonte(QStringLiteral("MS Sans Serif"));
    fonte.setPixelSize(12);
    fonte.setBold(true);
    lblMensagem->setFont(fonte);
    lblMensagem->setStyleSheet(QStringLiteral("color: red"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 173, 441, 39);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setText(tr("Observação: Caso não deseje visualizar esta mensagem até que se atualize\n"
                       "a Faixa de números válidos, acesse o cadastro de Contas Correntes\n"
                       "e desmarque a opção de \"Exibir aviso de término da faixa\"."));
}

namespace {

// A null column reads as zero, so a missing counter or remaining-count behaves as 0. A value that
// does not convert throws DatabaseError, which VerificaFaixaNossoNumeroLida catches and reports as
// a failed check.
db::Decimal numeroDe(const db::Field& campo) {
    if (campo.isNull()) return db::Decimal(0);
    const std::optional<db::Decimal> d = db::decimalOf(campo.value());
    if (!d)
        throw db::DatabaseError(QCoreApplication::translate("VerificaFaixaNossoNumero", "%1 não é um número: %2")
                                    .arg(campo.fieldName(), campo.asString()));
    return *d;
}

void mostraMensagemFaixa(const QString& mensagem, const QVariant& seqConta) {
    auto* forma = new TF_MensagemNossoNumero;
    // The global QPointer lets other code reach the open form while exec runs; it turns null once
    // the form is deleted.
    F_MensagemNossoNumero = forma;
    // The form is deleted on both the normal and the exceptional path, and the exception is
    // rethrown to the caller.
    try {
        // Line breaks of the message are carriage returns.
        forma->lblMensagem->setText(QString(mensagem).replace(QChar(13), QLatin1Char('\n')));
        forma->SeqNumeroConta = seqConta;
        forma->exec();
    } catch (...) {
        delete forma;
        throw;
    }
    delete forma;
}

} // namespace

// The counter comes from the bank row for type 'B' (also the default when null) and from the
// account row for type 'C'. Any other type leaves numero_boleto null, which numeroDe reads as 0.
QString SqlFaixaNossoNumero() {
    return QStringLiteral(
        "SELECT /*PRG# 4405*/ coalesce(b.tipo_numeracao_boleto, 'B') tipo_numeracao_boleto,"
        "       CASE coalesce(b.tipo_numeracao_boleto, 'B') WHEN 'B' THEN coalesce(b.numero_boleto, 0)"
        "                                                   WHEN 'C' THEN coalesce(c.numero_boleto, 0) END numero_boleto,"
        "       b.nome nome_banco,"
        "       c.numero_conta || '-' || c.digito || '(' || c.nome || ')' nome_conta,"
        "       c.nosso_numero_ini, c.nosso_numero_fim, c.flag_mensagem, c.quantidade_resta_msg"
        "  FROM brexa_fin.banco b"
        "  JOIN brexa_fin.agencia a ON a.codigo_banco = b.codigo_banco"
        "  JOIN brexa_fin.conta_corrente c ON c.sequencial_agencia = a.sequencial_agencia"
        " WHERE b.codigo_banco = :CODIGO_BANCO AND c.sequencial_conta_corrente = :SEQ_NUMERO_CONTA");
}

namespace {

// Always answers true and sets the flag, so a failed check stops numbering just as an exhausted
// range would.
bool falhaDaVerificacao(const db::DatabaseError& e, bool* atualForaDaFaixa) {
    MessageDlg(QCoreApplication::translate("VerificaFaixaNossoNumero",
                                           "Não foi possível verificar a faixa de nosso-número: %1")
                   .arg(e.message()),
               MsgDlgType::Error, MsgDlgBtn::OK);
    if (atualForaDaFaixa) *atualForaDaFaixa = true;
    return true;
}

} // namespace

bool VerificaFaixaNossoNumeroLida(const db::DataSet& q, const QVariant& SeqNumeroConta, bool* atualForaDaFaixa) {
    // The flag is cleared first so that the early "no range" return leaves it false.
    if (atualForaDaFaixa) *atualForaDaFaixa = false;
    try {
        // With no row, or no end of range set, the range counts as unlimited: not exhausted and no
        // message.
        if (q.isEmpty() || q.fieldByName(QStringLiteral("nosso_numero_fim")).isNull()) return false;
        DadosFaixaNossoNumero d;
        d.TipoNumeracao = q.fieldByName(QStringLiteral("tipo_numeracao_boleto")).asString();
        d.NumeroBoleto = numeroDe(q.fieldByName(QStringLiteral("numero_boleto")));
        d.NossoNumeroFim = numeroDe(q.fieldByName(QStringLiteral("nosso_numero_fim")));
        d.NossoNumeroFimTexto = q.fieldByName(QStringLiteral("nosso_numero_fim")).asString();
        d.FlagMensagem = int(q.fieldByName(QStringLiteral("flag_mensagem")).asInteger());
        d.QuantidadeRestaMsg = numeroDe(q.fieldByName(QStringLiteral("quantidade_resta_msg")));
        d.NomeBanco = q.fieldByName(QStringLiteral("nome_banco")).asString();
        d.NomeConta = q.fieldByName(QStringLiteral("nome_conta")).asString();
        const DecisaoFaixaNossoNumero decisao = DecideFaixaNossoNumero(d);
        // For example, NumeroBoleto 1001 with NossoNumeroFim 1000 sets the flag, whatever the
        // decision says.
        if (atualForaDaFaixa) *atualForaDaFaixa = d.NumeroBoleto > *d.NossoNumeroFim;
        if (!decisao.Mensagem.isEmpty()) mostraMensagemFaixa(decisao.Mensagem, SeqNumeroConta);
        return decisao.Esgotada;
    } catch (const db::DatabaseError& e) {
        return falhaDaVerificacao(e, atualForaDaFaixa);
    }
}

bool VerificaFaixaNossoNumero(const QVariant& CodigoBanco, const QVariant& SeqNumeroConta,
                              bool* atualForaDaFaixa) {
    // The query lives outside the try so that its row stays open for VerificaFaixaNossoNumeroLida
    // below.
    db::Query q;
    try {
        q.setSQL(SqlFaixaNossoNumero());
        q.paramByName(QStringLiteral("CODIGO_BANCO")).setValue(CodigoBanco);
        q.paramByName(QStringLiteral("SEQ_NUMERO_CONTA")).setValue(SeqNumeroConta);
        q.open();
    } catch (const db::DatabaseError& e) {
        return falhaDaVerificacao(e, atualForaDaFaixa);
    }
    // Errors raised while reading the row are handled inside VerificaFaixaNossoNumeroLida itself.
    return VerificaFaixaNossoNumeroLida(q, SeqNumeroConta, atualForaDaFaixa);
}

} // namespace brexa::bankslips
