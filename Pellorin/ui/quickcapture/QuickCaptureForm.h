// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class CaptureOptionRow;
class CollectionDestinationField;
class CollectionDestinationModel;
class FolderDestinationField;
class FolderDestinationModel;
class OpenLoginBrowserRow;
class QLabel;
class QLineEdit;
class QPushButton;
class RemoveImagesSliderRow;
class TagSuggestionField;
class TagSuggestionModel;

// The quick-capture form: the address, the capture options, the destination
// and the optional title and tags, top to bottom. It holds no values of its
// own: the window reads and writes its widgets and the pickers' models.
class QuickCaptureForm : public QWidget
{
    Q_OBJECT
public:
    QuickCaptureForm(FolderDestinationModel &destination, CollectionDestinationModel &collectionDestination,
                     TagSuggestionModel &tagsModel, QWidget *parent = nullptr);

    QLineEdit *urlField() const { return m_urlField; }
    QLabel *lengthNote() const { return m_lengthNote; }
    QPushButton *pasteButton() const { return m_pasteButton; }
    QLabel *invalidLabel() const { return m_invalidLabel; }
    CaptureOptionRow *useSavedCookiesRow() const { return m_useSavedCookies; }
    CaptureOptionRow *saveJavaScriptRow() const { return m_saveJavaScript; }
    OpenLoginBrowserRow *loginBrowserRow() const { return m_loginBrowser; }
    QWidget *discussionRow() const { return m_discussionGroup; }
    CaptureOptionRow *expandCommentsRow() const { return m_expandComments; }
    CaptureOptionRow *removeImagesRow() const { return m_removeImages; }
    CaptureOptionRow *markdownOnlyRow() const { return m_markdownOnly; }
    RemoveImagesSliderRow *imageSizeRow() const { return m_imageSize; }
    QLabel *folderSymbol() const { return m_folderSymbol; }
    FolderDestinationField *folderField() const { return m_folderField; }
    CollectionDestinationField *collectionField() const { return m_collectionField; }
    QLineEdit *titleField() const { return m_titleField; }
    TagSuggestionField *tagField() const { return m_tagField; }

    // The length note, the paste button and the "Invalid URL" label for the current address.
    void showAddressState(bool isValidURL);
    // The dependent rows for the current switches and address.
    void showOptionRows(bool isDiscussionSite, bool canOpenBrowser);
    // "pasteURLFromClipboard": the clipboard's text as it stands, or "".
    void pasteURLFromClipboard();

signals:
    void openLoginBrowserRequested();

private:
    QLineEdit *m_urlField;
    QLabel *m_lengthNote;
    QPushButton *m_pasteButton;
    QLabel *m_invalidLabel;
    CaptureOptionRow *m_useSavedCookies;
    CaptureOptionRow *m_saveJavaScript;
    OpenLoginBrowserRow *m_loginBrowser;
    QWidget *m_discussionGroup;
    CaptureOptionRow *m_expandComments;
    CaptureOptionRow *m_removeImages;
    CaptureOptionRow *m_markdownOnly;
    RemoveImagesSliderRow *m_imageSize;
    QLabel *m_folderSymbol;
    FolderDestinationField *m_folderField;
    CollectionDestinationField *m_collectionField;
    QLineEdit *m_titleField;
    TagSuggestionField *m_tagField;
    FolderDestinationModel &m_destination;
};
