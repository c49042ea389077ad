// The user manual: its contents on the left, the text on the right, and a search box that
// marks every place a word occurs and keeps in the contents only the sections holding it. Beside
// the program it is an ordinary window; opened over a modal dialog it is modal too, so that it
// can be read there.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace help
{

class ManualSearch;

class HelpWindow : public QWidget
{
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget *parent = nullptr);
    ~HelpWindow() override;

    void showSection(const QString &anchor);
    void showContents();
    // The section of a dialog's help button (its context topic).
    void showContext(int contextId);

    // The anchors of the manual's headings, in their order.
    QStringList sectionAnchors() const;
    // The section chosen last, by a request or in the contents.
    QString currentSection() const { return currentSection_; }

    QTextBrowser *browser() const { return browser_; }
    QLineEdit *searchBox() const { return searchBox_; }
    QLabel *searchResult() const { return searchResult_; }
    QTreeWidget *contents() const { return contents_; }
    // The positions where the text in the search box was found.
    const QList<int> &matches() const { return matches_; }

  private:
    struct Section {
        QString anchor;
        int position;
        QTreeWidgetItem *item;
    };

    void buildContents();
    void present();
    void scrollTo(const QString &anchor);
    void search(const QString &text);
    void showNextMatch();
    bool sectionHoldsMatch(int index) const;

    QTextBrowser *browser_;
    QLineEdit *searchBox_;
    QLabel *searchResult_;
    QTreeWidget *contents_;
    QList<Section> sections_;
    std::unique_ptr<ManualSearch> search_;
    QList<int> matches_;
    int nextMatch_ = 0;
    QString currentSection_;
};

} // namespace help
