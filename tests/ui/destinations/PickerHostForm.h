// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/destinations/CollectionDestinationField.h"
#include "Pellorin/ui/destinations/CollectionDestinationModel.h"
#include "Pellorin/ui/destinations/FolderDestinationField.h"
#include "Pellorin/ui/destinations/FolderDestinationModel.h"
#include "Pellorin/ui/destinations/TagSuggestionField.h"
#include "Pellorin/ui/destinations/TagSuggestionModel.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

// A form as the capture windows carry one: a scrolling area with the three
// destination fields, then a button, the lists laid over the area. `topSpace`
// pushes the fields down the form.
class PickerHostForm : public QWidget
{
public:
    explicit PickerHostForm(int topSpace = 0)
    {
        setWindowTitle(QStringLiteral("Destination"));
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        scroll = new QScrollArea(this);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto *form = new QWidget(scroll);
        auto *layout = new QVBoxLayout(form);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->setSpacing(12);
        layout->addSpacing(topSpace);
        folderField = new FolderDestinationField(folders, form);
        collectionField = new CollectionDestinationField(collections, form);
        tagField = new TagSuggestionField(tags, form);
        button = new QPushButton(QStringLiteral("Capture"), form);
        for (QWidget *widget : std::initializer_list<QWidget *>{folderField, collectionField, tagField, button})
            layout->addWidget(widget);
        layout->addStretch(1);
        scroll->setWidget(form);
        outer->addWidget(scroll);
        folderField->setFolders([this] { return folderTree; });
        collectionField->setCollections([this] { return collectionTree; });
        tagField->setKnownTags([this] { return knownTags; });
        for (ComboBoxField *field : std::initializer_list<ComboBoxField *>{folderField, collectionField, tagField})
            field->attachOverlay(scroll->viewport());
    }

    FolderDestinationModel folders;
    CollectionDestinationModel collections;
    TagSuggestionModel tags;
    QList<ArchivFolder> folderTree;
    QList<CollectionNode> collectionTree;
    QStringList knownTags;
    QScrollArea *scroll;
    FolderDestinationField *folderField;
    CollectionDestinationField *collectionField;
    TagSuggestionField *tagField;
    QPushButton *button;
};
