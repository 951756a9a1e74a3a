// SPDX-License-Identifier: AGPL-3.0-or-later
#include "TestEntities.h"

// Describes the test entities to the object store and bundles them into schemas. Each
// entityDescription() builds a static description on its first call and returns the same object
// afterwards, which the constructors pass to ModelObject and the schemas refer to by address. A
// description also carries a lambda that makes an empty object of its class. That lambda is only
// stored while the static is being built; calling it there would enter the same initialisation
// again through the constructor.
const EntityDescription &Note::entityDescription()
{
    using T = AttributeType;
    // The attributes stand in the order of Note::Attribute, from key to comment, and the names are
    // the ones used in Note::Key. A new attribute has to go into all three places.
    static const EntityDescription d {
        QStringLiteral("Note"),
        {
            { QStringLiteral("key"), T::text },
            { QStringLiteral("title"), T::text, false, {}, true },
            { QStringLiteral("score"), T::integer },
            { QStringLiteral("rating"), T::real, false, 0.5 },
            { QStringLiteral("flag"), T::boolean, false, false },
            { QStringLiteral("when"), T::timestamp },
            { QStringLiteral("labels"), T::textList, false, QStringList() },
            { QStringLiteral("blob"), T::bytes },
            { QStringLiteral("comment"), T::text, true },
        },
        {},
        QStringLiteral("key"),
        [] { return std::make_shared<Note>(); },
        { { QStringLiteral("score"), QStringLiteral("flag") } },
        { QStringLiteral("title"), QStringLiteral("labels"), QStringLiteral("comment") },
    };
    return d;
}

// The two delete rules cover the two directions. Deleting a part only clears the link, while
// deleting the note cascades to its parts.
const EntityDescription &Part::entityDescription()
{
    static const EntityDescription d {
        QStringLiteral("Part"),
        { { QStringLiteral("name"), AttributeType::text } },
        { { QStringLiteral("note"), QStringLiteral("Note"), QStringLiteral("parts"), DeleteRule::nullify,
            DeleteRule::cascade } },
        {},
        [] { return std::make_shared<Part>(); },
    };
    return d;
}

// Differs from Part in its second rule: with nullify on both sides, neither end of the link takes
// the other with it.
const EntityDescription &Label::entityDescription()
{
    static const EntityDescription d {
        QStringLiteral("Label"),
        { { QStringLiteral("name"), AttributeType::text } },
        { { QStringLiteral("note"), QStringLiteral("Note"), QStringLiteral("labels"), DeleteRule::nullify,
            DeleteRule::nullify } },
        {},
        [] { return std::make_shared<Label>(); },
    };
    return d;
}

// The target is the entity itself, so one table holds parents and children. Deleting a folder
// cascades to its children.
const EntityDescription &Folder::entityDescription()
{
    static const EntityDescription d {
        QStringLiteral("Folder"),
        { { QStringLiteral("name"), AttributeType::text } },
        { { QStringLiteral("parent"), QStringLiteral("Folder"), QStringLiteral("children"), DeleteRule::nullify,
            DeleteRule::cascade } },
        {},
        [] { return std::make_shared<Folder>(); },
    };
    return d;
}

std::vector<std::shared_ptr<Part>> Note::parts() const
{
    // Follows the relationship backwards: the link is stored on the part, and the note asks for
    // the parts whose note it is.
    return relatedList<Part>(Part::entityDescription(), Part::note);
}

Schema testSchema()
{
    // Part first on purpose: saving must still insert a note before the parts that point at it.
    return Schema(QStringLiteral("1.0.0"),
        { &Part::entityDescription(), &Note::entityDescription(), &Label::entityDescription() });
}

Schema folderSchema()
{
    // Kept apart from testSchema(), so a store opened with that one has no Folder entity.
    return Schema(QStringLiteral("1.0.0"), { &Folder::entityDescription() });
}

QStringList keysOf(const std::vector<std::shared_ptr<Note>> &notes)
{
    // Keeps the order of the notes as given, so a test can use the result to check sorting.
    QStringList keys;
    for (const auto &n : notes)
        keys.append(n->keyText());
    return keys;
}
