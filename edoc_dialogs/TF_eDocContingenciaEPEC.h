#pragma once
// The company's NF-e sent in EPEC contingency and not yet authorised: tick them and send them
// through the document manager's resolve road once it is back in normal mode, optionally
// regenerating each ticked note and its items from their origin first.
#include "GerenciadorEdoc.h"

#include "forms/TF_DetailGrid5.h"

#include <memory>

class QLabel;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace brexa::widgets {
class DBGrid;
}

namespace brexa::edoc_dialogs {

class TF_eDocContingenciaEPEC : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_eDocContingenciaEPEC(edocs::GerenciadorEdoc& gerenciador, QWidget* parent = nullptr);
    ~TF_eDocContingenciaEPEC() override;

    std::unique_ptr<db::Query> Q_Nota;
    widgets::DBGrid* cxGrid1DBTableView1 = nullptr;
    QToolButton *b_Resolver = nullptr, *b_localiza = nullptr, *SpeedButton2 = nullptr;
    QPushButton *SpeedButton1 = nullptr, *b_MarcarTodos = nullptr, *b_DesmarcarTodos = nullptr,
                *b_InverterSelecao = nullptr, *b_Exportar = nullptr;
    QLabel *lblTransmQTD = nullptr, *lblAutorizadosQTD = nullptr, *lblErrosQTD = nullptr;
    QTextEdit* RichProgresso = nullptr;

    bool vEnviandoSefaz = false;
    int qtdEnvio = 0;

    void FormShow() override;
    void B_GravaClick() override; // "&Transmitir"
    void b_ResolverClick();
    void b_localizaClick();
    // 0 unticks every row, 1 ticks every row, 2 inverts the ticks.
    void MarcaNotas(int modo);
    void ProcessaNotas(bool regenera);
    // Regenerates one NF-e and its items from their origin, whole or not at all.
    void RegeneraNFe(qint64 idNotaFiscal);
    void ExibeProgresso(const QString& texto, const QColor& cor);
    // One more document passed in the current run (capped at the total).
    void ContaEnvio();

    static QString SqlNota();
    static QString SqlNotaOrigem();
    static QString SqlItensOrigem();

private:
    void HabilitaControles(bool habilita);
    void atualizaContadores();
    void CopiaLogGerenciador();
    edocs::GerenciadorEdoc& m_gerenciador;
};

} // namespace brexa::edoc_dialogs
