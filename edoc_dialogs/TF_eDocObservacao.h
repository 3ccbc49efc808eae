#pragma once
// The observation dialog of the document manager: the free text of the selected documents
// (incoming or outgoing invoice, CT-e, MDF-e), written to every selected document in one unit
// of work; the form-number check before pre-printed printing; the delivery documents chooser.
#include "GerenciadorEdoc.h"

#include "filtro/TFilter.h"
#include "forms/TF_DetailGrid5.h"
#include "reports/TF_Print_Form.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace brexa::edoc_dialogs {

class TF_eDocObservacao : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_eDocObservacao(edocs::GerenciadorEdoc& gerenciador, QWidget* parent = nullptr);

    QPlainTextEdit* DBMemo1 = nullptr;

    void FormShow() override;
    // Saves; the dialog closes when the text was written or the clerk declined, and stays open
    // with the text when the save failed.
    void B_GravaClick() override;
    // True when written or declined; false when the save failed (the error was shown).
    bool gravaObservacoes();
    bool gravarObservacaoSaida(const QList<edocs::DocumentoSelecionado>& notas);
    bool gravarObservacaoEntrada(const QList<edocs::DocumentoSelecionado>& notas);
    bool gravarObservacaoCTe(const QList<edocs::DocumentoSelecionado>& ctes);
    bool gravarObservacaoMDFe(const QList<edocs::DocumentoSelecionado>& mdfes);
    QString tipo() const;

    static QString SqlGravaSaida();
    static QString SqlGravaEntrada();
    static QString SqlGravaCTe();
    static QString SqlGravaMDFe();

private:
    bool grava(const QList<edocs::DocumentoSelecionado>& docs, const QString& sql, const QString& chave,
               const QString& pergunta);
    edocs::GerenciadorEdoc& m_gerenciador;
};

class TF_eDocValidaNumeroNota : public framework::TFilter5 {
    Q_OBJECT
public:
    explicit TF_eDocValidaNumeroNota(QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;
    double v_numero_nota = 0;
    void SpeedButton2Click() override;
};

class TF_eDoc_Impressao_Comprovantes : public framework::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_eDoc_Impressao_Comprovantes(QWidget* parent = nullptr);
    QCheckBox* cbxComprovanteEntrega = nullptr;
    QCheckBox* cbxRelacaoCanhotos = nullptr;
    bool vVisualiza = false;
    void FormShow() override;
    void B_ImprimeClick(QObject* sender) override;
    void B_VisualizaClick(QObject* sender) override;
    void B_SairClick() override;
};

} // namespace brexa::edoc_dialogs
