#pragma once

// The slip dialog of receivable titles, driven by the e-document manager without being shown:
// for every title handed over in the IN-list it reuses the stored slip or draws the nosso número,
// fills the slip engine's title, checks the account's homologation, writes the PDF, stores it
// with its printed texts, queues the slip e-mail, and at the end merges and prints the run.

#include "bankslips/engine/gbcobranca.h"
#include "bankslips/geracao/HomologacaoBoleto.h"
#include "bankslips/geracao/RegrasBoleto.h"
#include "filtro/TFilter.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>

class QToolButton;

namespace brexa::db {
class Params;
class Query;
}

namespace brexa::report {
struct ReportDefinition;
}

namespace brexa::framework {
class TNotificacoes;
class TF_Notify;
}

namespace brexa::bankslips {

// The e-document manager's log, which the manager registers with the dialog it creates.
// Raised by the e-document manager when the configured trade-bill print procedure is missing.
class ErroCarregandoDll : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LogManagerEdoc {
public:
    virtual ~LogManagerEdoc() = default;
    virtual void exibirLog(const QString& texto, const QColor& cor) = 0;
};

// What a slip e-mail is made of.
struct DadosEmailBoleto {
    QVariant SequencialTitulo, CodigoEmpresa, IdProcesso, IdEntidade;
    QString Remetente, Destinatarios, Assunto, Mensagem, RazaoSocial;
    QString EmpresaCnpj, EmpresaRazaoSocial, EmpresaEndereco, EmpresaCep, EmpresaUf, EmpresaCidade;
    QString ClienteCnpj, DataVencimento, NotaSaida;
    QString Anexo; // the slip's path; empty when there is none
};

class TF_eDocImpressaoBoleto : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_eDocImpressaoBoleto(QWidget* parent = nullptr);
    ~TF_eDocImpressaoBoleto() override;

    QToolButton* b_Sair = nullptr;
    QToolButton* B_ImpressaoLaser = nullptr;

    db::Query* Q_Impressao_Boleto_Laser = nullptr;
    db::Query* Q_Impressao_Boleto_Avulsa_Laser = nullptr;
    db::Query* Q_Parametros = nullptr;
    db::Query* Q_ParametrosFinanceiro = nullptr;
    db::Query* Q_DadosCedente = nullptr;
    db::Query* Q_Observacao_Banco = nullptr;
    db::Query* Q_AgenciaBoleto = nullptr;
    db::Query* qryDadosEmail = nullptr;
    db::Query* qryDadosEmailRodada = nullptr;
    db::Query* qryEntidade = nullptr;
    db::Query* Q_Duplicata = nullptr;

    TgbTitulo gbBoleto;

    // Set by the caller after creation.
    double Empresa = 0;
    int Imprimir = 1;
    int Faturamento = 0;
    double ID_SERASA_PEFIN_ITEM = 0;
    ContextoManager Contexto;
    LogManagerEdoc* Log = nullptr;

    QString Calculo_Mora, Calculo_Multa, Metodo_Faturamento;
    QString NumeroBoletoTitulo;
    double Codigo_Banco = 0;
    QVariant Banco_Correspondente;
    QString V_PostoAgencia, V_DadosAgenciaBoleto, V_ObservacaoBoleto;
    bool VDivergenciaHomologacao = false;
    QString sql_boleto_laser, sql_boleto_avulso;

    int EnviaBoletoApenasSeNaoExistir() const { return FEnviaBoletoApenasSeNaoExistir; }
    void setEnviaBoletoApenasSeNaoExistir(int valor) { FEnviaBoletoApenasSeNaoExistir = valor; }

    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
    // True when every title of the run got its slip (reused or new) and, where asked, its e-mail
    // and the merged print; a validation stop shows its message and raises the silent abort.
    bool GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor, const QDate& DataBase,
                     const QString& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);
    // The title's current stored slip as a PDF in the private temporary folder; empty when it has
    // none or what is stored is not a PDF (the clerk is told).
    QString carregarBoleto(double SequencialTitulo);
    bool ImprimeBoletosGerados(const QStringList& Boletos);
    bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar);
    bool BoletoArmazenado(double SequencialTitulo);

    virtual void b_SairClick();
    // Prints (Imprimir non-zero) or shows each title of the invoices in key 9 straight from the
    // slip engine, storing nothing. Its button stays hidden: no road of the module shows it.
    virtual void B_ImpressaoLaserClick();
    // The trade-bill report ppRpDuplicata of the invoices in key 8: one page per title with two
    // copies; Imprime shows it in the report viewer.
    static report::ReportDefinition DefinicaoDuplicata();
    void ImprimeDuplicatas();

    // The two title-query templates.
    static QString SqlTitulosBoleto(bool avulso);
    // The e-mail data of a title (:SEQUENCIAL_TITULO_RECEBER), or with rodada of every title
    // in :TITULOS (an array text, "{1,2}").
    static QString SqlDadosEmail(bool rodada);

protected:
    // Draws the title's nosso número inside the caller's transaction (a savepoint), never
    // committing the caller's work. With foraDaFaixa, the account's range is checked on the
    // number drawn (VerificaFaixaNossoNumero), read with it.
    // With homologacao, the homologation of the title's slip is read with the number (and the
    // title's divergences of an earlier check cleared), as VerificaChaveHomologacaoBoleto takes it.
    QString GeraNossoNumeroTitulo(bool* foraDaFaixa = nullptr, HomologacaoLida* homologacao = nullptr);
    // G4: hands the current title (its nosso número drawn) to the outside slip component, which
    // prints it; the title gets no stored slip.
    void ImprimeTituloCobreBemX();
    void GravaBoletoGerado(const QString& caminho, const QString& Origem, const QStringList& mensagens,
                           const QString& localPagamento, const QStringList& linhas, const QString& linhaDigitavel,
                           const QString& Justificativa, const QVariant& valor, double titulo);
    // The slip, the title's line and the slip's e-mail in one statement: true when all three were
    // written; false, writing nothing, where the e-mail does not go this way (outside a run, no
    // e-mail data, recipients or sender, or a refusal of the server). A lost session raises.
    bool GravaBoletoComEnvio(const QString& caminho, const QString& Origem, const QStringList& mensagens,
                             const QStringList& linhas, const QString& linhaDigitavel, const QString& Justificativa,
                             const QVariant& valor, double titulo);
    static void ParametrosBoletoGerado(db::Params& p, const QByteArray& bytes, const QString& caminho,
                                       const QString& Origem, const QStringList& mensagens, const QStringList& linhas,
                                       const QString& linhaDigitavel, const QString& Justificativa,
                                       const QVariant& valor, double titulo);

private:
    void FormCreate();
    // The stored slip as carregarBoleto gives it, unless the title never got the slip's
    // digitable line: that half-written slip is not loaded (empty), and nossoNumeroMeioGravado
    // takes the title's nosso número it was drawn with.
    QString carregarBoleto(double SequencialTitulo, QString* nossoNumeroMeioGravado);
    // nossoNumero: the title's number already drawn (no draw); empty draws a new one.
    bool GeraBoletoTitulo(const QString& Origem, int OpcaoValor, const QString& Justificativa,
                          const FlagsTitulo& flags, QString& caminho, const QString& nossoNumero);
    void PreencheTitulo(int OpcaoValor);
    void exibeLog(const QString& texto, const QColor& cor);
    // Every title of the run has a bank and an account (titles the supplier authorised aside when
    // asked), checked before any slip is generated; the first that fails stops the run with its message.
    void ExigeBancoEConta(db::Query* q, bool pulaAutorizadosFornecedor);

    // The agency of the current title's account: Q_AgenciaBoleto as a road opened it, else
    // read once per account for the run.
    struct AgenciaBoleto {
        bool existe = false;
        QString codigo, digito, codigoCorrespondente, digitoCorrespondente, contaCorrespondente,
            digitoContaCorrespondente, posto;
    };
    AgenciaBoleto AgenciaDoTitulo();
    void AbreAgenciaBoleto();
    // Q_Observacao_Banco's row for a bank and account, read once for the run.
    struct ObservacaoBanco {
        bool existe = false;
        bool nula = true;
        QString texto;
        int gerarVariaveis = 0;
    };
    const ObservacaoBanco& ObservacaoDoBanco(const QVariant& banco, const QVariant& conta);

    // The customer's financial addresses (qryEntidade); within a run read once per customer.
    QStringList EmailsDaEntidade(const QVariant& entidade);
    // The e-mail data of every title of the run, read once when it begins.
    void LeDadosEmailDaRodada(db::Query* titulos);
    // The title's e-mail data (without recipients and file); none where its company sends no
    // slips by e-mail.
    std::optional<DadosEmailBoleto> DadosEmailDoTitulo(double SequencialTitulo);

    QHash<QString, AgenciaBoleto> m_agencias;
    QHash<QString, QStringList> m_emails;
    QHash<QString, DadosEmailBoleto> m_dadosEmail;
    bool m_dadosEmailDaRodada = false;
    bool m_emRodada = false;
    QHash<QString, ObservacaoBanco> m_observacoes;
    int FEnviaBoletoApenasSeNaoExistir = 0;
    bool m_avisoEnderecoExibido = false;
    QString m_observacaoTitulo; // the current title's observation with its placeholders replaced
    std::unique_ptr<framework::TF_Notify> m_notificador;
};

extern QPointer<TF_eDocImpressaoBoleto> F_eDocImpressaoBoleto;

// One notification of the title with its tags in order and the slip attached.
std::shared_ptr<framework::TNotificacoes> MontaNotificacaoBoleto(const DadosEmailBoleto& dados);

} // namespace brexa::bankslips
