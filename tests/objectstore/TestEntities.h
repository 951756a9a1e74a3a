// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelObject.h"
#include "platform/objectstore/Predicate.h"

#include <optional>

// Two small entities that exercise every attribute type and one relationship
// (a Note owns Parts: deleting a note deletes its parts, deleting a part leaves the note).
class Note : public ModelObject {
public:
    // These values select an attribute in value() and setValue(). They follow the order in which
    // Note::entityDescription() lists the attributes, so the two must be changed together.
    enum Attribute { key, title, score, rating, flag, when, labels, blob, comment };
    // Typed names for predicates and sort orders, such as Note::Key::rating == 0.5. The template
    // argument gives the type of the value to compare with, and the string has to equal the
    // attribute's name in the description.
    struct Key {
        static constexpr AttributeKey<QString> key { "key" };
        static constexpr AttributeKey<QString> title { "title" };
        static constexpr AttributeKey<qint64> score { "score" };
        static constexpr AttributeKey<double> rating { "rating" };
        static constexpr AttributeKey<bool> flag { "flag" };
        static constexpr AttributeKey<QDateTime> when { "when" };
        static constexpr AttributeKey<QStringList> labels { "labels" };
        static constexpr AttributeKey<QByteArray> blob { "blob" };
        static constexpr AttributeKey<QString> comment { "comment" };
    };
    static const EntityDescription &entityDescription();

    // Leaves the attributes unset by hand. The description's factory lambda uses this constructor,
    // so it has to stay callable without arguments.
    Note()
        : ModelObject(entityDescription())
    {
    }
    // Delegates first, so that the ModelObject base already has its description when setValue is
    // called. Only key, title and score are set here; a test that needs other attributes sets them
    // itself.
    Note(const QString &k, const QString &t, qint64 s)
        : Note()
    {
        setValue(key, k);
        setValue(title, t);
        setValue(score, s);
    }
    QString keyText() const { return textValue(key); }
    QString titleText() const { return textValue(title); }
    // Comment is the one optional attribute, so its getter can tell an unset comment (nullopt)
    // from an empty one.
    std::optional<QString> commentText() const { return optionalTextValue(comment); }
    // Writing class Part here declares the name before its definition further down. The body is in
    // the source file, where Part is complete.
    std::vector<std::shared_ptr<class Part>> parts() const;
};

class Part : public ModelObject {
public:
    // Attributes and relationships are numbered separately. Both name and note have the value 0,
    // so each must go to the calls meant for its kind.
    enum Attribute { name };
    enum Relationship { note };
    struct Key {
        static constexpr AttributeKey<QString> name { "name" };
        static constexpr RelationshipKey<Note> note { "note" };
    };
    static const EntityDescription &entityDescription();

    Part()
        : ModelObject(entityDescription())
    {
    }
    explicit Part(const QString &n)
        : Part()
    {
        setValue(name, n);
    }
    QString nameText() const { return textValue(name); }
    // The part holds the link to its note. Note::parts() finds the same link from the other end.
    std::shared_ptr<Note> owner() const { return related<Note>(note); }
    void setOwner(const std::shared_ptr<Note> &n) { setRelatedObject(note, n); }
};

// A label that points at a note; deleting the note only unlinks it.
class Label : public ModelObject {
public:
    enum Attribute { name };
    enum Relationship { note };
    // This class has no Key struct, so typed predicates like those on Note and Part cannot be
    // written for it.
    static const EntityDescription &entityDescription();

    Label()
        : ModelObject(entityDescription())
    {
    }
    explicit Label(const QString &n)
        : Label()
    {
        setValue(name, n);
    }
    std::shared_ptr<Note> owner() const { return related<Note>(note); }
    void setOwner(const std::shared_ptr<Note> &n) { setRelatedObject(note, n); }
};

// A folder inside a folder: an entity that points at itself.
class Folder : public ModelObject {
public:
    enum Attribute { name };
    // Only the way up is offered here. The opposite direction is named children in the description
    // but has no accessor in this class.
    enum Relationship { parent };
    static const EntityDescription &entityDescription();

    Folder()
        : ModelObject(entityDescription())
    {
    }
    explicit Folder(const QString &n)
        : Folder()
    {
        setValue(name, n);
    }
    QString nameText() const { return textValue(name); }
    std::shared_ptr<Folder> parentFolder() const { return related<Folder>(parent); }
    void setParentFolder(const std::shared_ptr<Folder> &f) { setRelatedObject(parent, f); }
};

// testSchema() holds Part, Note and Label, and folderSchema() holds Folder alone. Both carry
// version 1.0.0.
Schema testSchema();
Schema folderSchema();
QStringList keysOf(const std::vector<std::shared_ptr<Note>> &notes);
