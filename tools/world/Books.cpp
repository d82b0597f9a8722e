// The books of the shelf. A book's parts lie below "books/<fileId>/", and its cover is "covers/<fileId>.png".
#include <fmt/format.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "assets/Mistake.h"
#include "assets/drawing/Raster.h"
#include "assets/steps/Database.h"
#include "model/records/Catalogue.h"
#include "server/store/Zip.h"
#include "world/Records.h"

namespace world {
namespace {

// The reader drops the first three bytes of a text.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
// The icons look to the left, so walking to the right mirrors them.
constexpr int kWalkScale = -1;

// Ends with a slash, so callers append a file name directly.
std::string folderOf(const Record::ReadStoryInfo& book) {
    return "books/" + book.fileId + "/";
}

// The first statement of the catalogue's schema, and a row for each of the book's things.
std::string itemTable(const World& world, const std::string& fileId) {
    const auto schema = readFile(world.sources / "schema/res.sql");
    const auto start = schema.find("CREATE TABLE t_item");
    // Cuts from the start of the statement up to and including its semicolon. Without such a
    // statement in the schema, substr throws.
    auto statements = schema.substr(start, schema.find(';', start) + 1 - start);
    for (const Entry& entry : world.art.entries("thing")) {
        const Clause& thing = entry[0];
        if (thing.argument(0, "book") != fileId) continue;
        // Each value put into the statement is a number by then, so no text from the sources
        // reaches the SQL and nothing needs quoting.
        const auto id = wholeNumber(thing.argument(1, "id"), thing);
        const auto kind = thing.option("moves", "0") == "1" ? ItemKind::Skeleton : ItemKind::Still;
        statements += fmt::format("INSERT INTO t_item VALUES ({}, '', {}, '1', '', 0, 0, {}, {}, 0);\n", id,
                                  toInt(kind), wholeNumber(thing.option("walks", "0"), thing), kWalkScale);
        // Comes after every argument and option has been asked for, so that whatever is left over
        // counts as a mistake.
        thing.checkAllRead();
    }
    return statements;
}

// The list of options to gdk_pixbuf_save is pairs of key and value closed by a null pointer;
// without that it would read past its arguments.
void writeJpeg(const Path& png, const Path& jpeg) {
    const std::unique_ptr<GdkPixbuf, Releases<g_object_unref>> picture(gdk_pixbuf_new_from_file(png.c_str(), nullptr));
    if (!picture || !gdk_pixbuf_save(picture.get(), jpeg.c_str(), "jpeg", nullptr, "quality", "90", nullptr))
        throw Mistake(png, "it cannot be made a JPEG");
}

// The folder is read at once, not when the step runs, so its files must exist by this call. The
// map orders them by name, which keeps the input the same however the directory is listed. Names
// are part of the input, so a renamed file changes it too.
void addArchive(const Path& folder, const std::string& output, Builder& builder) {
    std::map<std::string, std::string> files;
    std::string input;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) files[file.path().lexically_relative(folder)] = readFile(file);
    }
    for (const auto& [name, bytes] : files) input += name + bytes;
    builder.add(
        {folder, {output}, input, [files](const auto& outputs) { writeFile(outputs[0], Server::zip(files).value()); }});
}

}  // namespace

// Adds the loose parts of picture books, under the same relative folder that addBooks later looks
// for below world.parts. Books of plain text have no parts and pass through untouched.
void addBookContents(const World& world, Builder& builder) {
    for (const Entry& entry : world.art.entries("book")) {
        const auto book = readRecord<Record::ReadStoryInfo>(world, entry);
        const auto& origin = entry[0].origin;
        // Each "says" clause is a page of its own, counted from 1: the second one of book b1
        // becomes books/b1/2.txt.
        if (book.type == ReadStoryType::PictureBookToRead) {
            for (int page = 0; const Clause& text : clausesOf(entry, "says"))
                builder.addFile(origin, fmt::format("{}{}.txt", folderOf(book), ++page),
                                kByteOrderMark + text.argument(0, "text"));
        } else if (book.type == ReadStoryType::PictureBookToEdit) {
            // The SQL is both the step's input and what the step runs, so a changed thing changes
            // the input.
            const auto statements = itemTable(world, book.fileId);
            builder.add({origin, {folderOf(book) + "res.sqlite"}, statements, [=](const auto& outputs) {
                             writeDatabase(outputs[0], statements, "", origin);
                         }});
        }
    }
}

void addBooks(const World& world, Builder& builder) {
    std::vector<Record::ReadStoryInfo> books;
    for (const Entry& entry : world.art.entries("book")) {
        const auto& book = books.emplace_back(readRecord<Record::ReadStoryInfo>(world, entry));
        // Must follow readRecord, which takes the options; those still untaken are mistakes.
        checkAllRead(entry, {"says"});

        // The app asks for an archive under the same name as for a text.
        const auto output = "books/" + book.fileId + ".txt";
        if (book.type == ReadStoryType::Text) {
            // One mark stands before the whole text, and every paragraph, the last included, ends
            // with a newline.
            std::string text = kByteOrderMark;
            for (const Clause& paragraph : clausesOf(entry, "says")) text += paragraph.argument(0, "text") + "\n";
            builder.addFile(entry[0].origin, output, text);
        } else {
            // Reads the parts from disk right here, so they have to be there before addBooks is
            // called.
            addArchive(world.parts / folderOf(book), output, builder);
        }

        const Path cover = world.parts / "covers" / (book.fileId + ".png");
        // The cover's bytes serve only as the input; the step itself opens the file again by its
        // path.
        builder.add(
            {entry[0].origin, {"books/tooling_" + book.fileId + ".jpg"}, readFile(cover), [cover](const auto& outputs) {
                 writeJpeg(cover, outputs[0]);
             }});
    }
    // One table holds all books, so it is added after the loop.
    addTable("books", books, builder);
}

}  // namespace world
