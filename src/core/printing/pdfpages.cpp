#include "core/printing/pdfpages.h"

#include "core/printing/pdfstructure.h"

#include <QCryptographicHash>
#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>
#include <map>
#include <optional>

namespace {

using Node = PdfNode;
using Object = PdfObject;
using Document = PdfDocument;
constexpr int MaxNesting = PdfMaxNesting;

// A value written anew: as given, or a reference to an object of the input
// under its new number.
struct Written {
    QByteArray text;
    qint64 reference = 0;
};

// What changes in an object of the input on its way to the output.
struct Change {
    struct Entry {
        QByteArray key;
        const Node* value = nullptr; // a value of another object, renumbered,
        Written written;             // or one written anew
    };
    QHash<const Node*, Written> replaced; // values written anew
    QList<Entry> added;                   // entries the object's dictionary gains
    std::optional<QByteArray> data;       // the stream's new data
};

// A PDF text string: UTF-16BE with its byte-order mark, in hex so that no
// character needs escaping.
QByteArray pdfText(const QString& text) {
    QByteArray hex("<FEFF");
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// Qt's XMP packet with another title: PDF/A wants it to agree with the
// document information.
std::optional<QByteArray> retitled(const QByteArray& packet, const QString& title) {
    const qsizetype open = packet.indexOf("<dc:title>");
    const qsizetype close = packet.indexOf("</dc:title>", open);
    const qsizetype item = packet.indexOf("<rdf:li", open);
    const qsizetype textStart = packet.indexOf('>', item) + 1;
    const qsizetype textEnd = packet.indexOf("</rdf:li>", textStart);
    if (open < 0 || close < 0 || item < 0 || item > close || textStart <= 0 || textEnd < 0 ||
        textEnd > close)
        return std::nullopt;
    return QByteArray(packet.first(textStart) + xmlText(title) + packet.sliced(textEnd));
}

// The version line and the comment of high bytes that marks the file as binary.
QByteArray headerOf(const QByteArray& bytes) {
    const auto lineAfter = [&bytes](qsizetype at) {
        while (at < bytes.size() && bytes[at] != '\n' && bytes[at] != '\r')
            ++at;
        if (at < bytes.size() && bytes[at] == '\r')
            ++at;
        if (at < bytes.size() && bytes[at] == '\n')
            ++at;
        return at;
    };
    qsizetype end = lineAfter(0);
    if (end < bytes.size() && bytes[end] == '%')
        end = lineAfter(end);
    return bytes.first(end);
}

class Cut {
public:
    Cut(const QByteArray& whole, int first, int last, const QString& title)
        : m_document(whole)
        , m_first(first)
        , m_last(last)
        , m_title(title) {}

    QByteArray run() {
        if (!m_document.bytes().startsWith("%PDF-") || !m_document.readCrossReferences() ||
            m_document.entry(m_document.trailer(), "/Encrypt"))
            return {};
        const Node* root = m_document.entry(m_document.trailer(), "/Root");
        const Node* info = m_document.entry(m_document.trailer(), "/Info");
        if (!root || !info || root->kind != Node::Kind::Reference ||
            info->kind != Node::Kind::Reference || root->number == info->number)
            return {};
        m_root = root->number;
        m_info = info->number;
        const Object* catalog = m_document.object(m_root);
        if (!catalog || !m_document.isName(m_document.entry(catalog->value, "/Type"), "/Catalog"))
            return {};
        const Node* pages = m_document.entry(catalog->value, "/Pages");
        if (!pages || pages->kind != Node::Kind::Reference)
            return {};
        m_pageRoot = pages->number;
        // The root's place is the new root's: it cannot be a page kept too.
        if (!collectPages(m_pageRoot, 0, 0) || !m_pageNodes.contains(m_pageRoot) || m_first < 1 ||
            m_first > m_last || m_last > m_pages.size())
            return {};
        for (qsizetype i = 0; i < m_pages.size(); ++i)
            (i + 1 >= m_first && i + 1 <= m_last ? m_keptPages : m_droppedPages).insert(m_pages[i]);
        if (!retitle(catalog->value) || !adoptPages() || !reachEverything())
            return {};
        return write();
    }

private:
    // The pages in order, below the node `number`.
    bool collectPages(qint64 number, qint64 parent, int depth) {
        if (depth > MaxNesting || m_parents.contains(number))
            return false; // a cycle, or a page listed twice
        m_parents.insert(number, parent);
        const Object* node = m_document.object(number);
        if (!node || node->isStream())
            return false;
        const Node* type = m_document.entry(node->value, "/Type");
        if (m_document.isName(type, "/Page")) {
            m_pages.append(number);
            return true;
        }
        const Node* kids = m_document.resolved(m_document.entry(node->value, "/Kids"));
        if (!m_document.isName(type, "/Pages") || !kids || kids->kind != Node::Kind::Array)
            return false;
        m_pageNodes.insert(number);
        for (const Node& kid : kids->items)
            if (kid.kind != Node::Kind::Reference || !collectPages(kid.number, number, depth + 1))
                return false;
        return true;
    }

    // The new title in the document information and the XMP packet.
    bool retitle(const Node& catalog) {
        const Object* info = m_document.object(m_info);
        if (!info || info->value.kind != Node::Kind::Dictionary || isPage(m_info))
            return false;
        Change& infoChange = m_changes[m_info];
        if (const Node* title = m_document.entry(info->value, "/Title"))
            infoChange.replaced.insert(title, {pdfText(m_title)});
        else
            infoChange.added.append({"/Title", nullptr, {pdfText(m_title)}});

        const Node* metadata = m_document.entry(catalog, "/Metadata");
        if (!metadata || metadata->kind != Node::Kind::Reference || metadata->number == m_info)
            return false;
        const Object* xmp = m_document.object(metadata->number);
        // A compressed packet would have to be inflated to be edited; Qt
        // writes it plain, as PDF/A advises.
        if (!xmp || !xmp->isStream() || m_document.entry(xmp->value, "/Filter"))
            return false;
        const std::optional<QByteArray> packet = retitled(
            m_document.bytes().sliced(xmp->dataBegin, xmp->dataEnd - xmp->dataBegin), m_title);
        if (!packet)
            return false;
        Change& xmpChange = m_changes[metadata->number];
        // Written as a number: a length object would only be left behind.
        xmpChange.replaced.insert(m_document.entry(xmp->value, "/Length"),
                                  {QByteArray::number(packet->size())});
        xmpChange.data = packet;
        return true;
    }

    // The pages kept become children of the new root; their parents are not
    // followed, or the whole tree would come along. A page may take its
    // resources, boxes and rotation from the nodes above it, which stay
    // behind: it gets its own. What the old root has goes into the new one.
    bool adoptPages() {
        static const QByteArrayView inheritable[] = {"/Resources", "/MediaBox", "/CropBox",
                                                     "/Rotate"};
        for (const qint64 page : std::as_const(m_keptPages)) {
            const Object* object = m_document.object(page);
            if (!object)
                return false;
            Change& change = m_changes[page];
            if (const Node* parent = m_document.entry(object->value, "/Parent"))
                change.replaced.insert(parent, {{}, m_pageRoot});
            else
                change.added.append({"/Parent", nullptr, {{}, m_pageRoot}});
            for (const QByteArrayView key : inheritable) {
                if (m_document.entry(object->value, key))
                    continue;
                for (qint64 node = m_parents.value(page); node != m_pageRoot && node != 0;
                     node = m_parents.value(node)) {
                    const Object* ancestor = m_document.object(node);
                    if (const Node* value =
                            ancestor ? m_document.entry(ancestor->value, key) : nullptr) {
                        change.added.append({key.toByteArray(), value, {}});
                        break;
                    }
                }
            }
        }
        return true;
    }

    bool isPage(qint64 number) const {
        return m_pageNodes.contains(number) || m_keptPages.contains(number) ||
               m_droppedPages.contains(number);
    }

    // Brings in an object a reference points at, unless it is a node of the
    // page tree (the new root stands for them all) or a page left out.
    bool reach(qint64 number) {
        if (m_pageNodes.contains(number) || m_droppedPages.contains(number) || m_kept.count(number))
            return true;
        const Object* object = m_document.object(number);
        if (!object)
            return false;
        m_kept.emplace(number, object);
        m_pending.append(number);
        return true;
    }

    // Stream data is never looked into: only the values can refer.
    bool follow(const Node& node, const Change* change) {
        if (change && change->replaced.contains(&node))
            return true;
        if (node.kind == Node::Kind::Reference)
            return reach(node.number);
        for (const Node& item : node.items)
            if (!follow(item, change))
                return false;
        return true;
    }

    bool reachEverything() {
        if (!reach(m_root) || !reach(m_info))
            return false;
        for (qsizetype i = m_first; i <= m_last; ++i)
            if (!reach(m_pages[i - 1]))
                return false;
        for (const auto& [key, value] : rootEntries())
            if (!follow(*value, nullptr))
                return false;
        while (!m_pending.isEmpty()) {
            const qint64 number = m_pending.takeLast();
            const Change* change = changeOf(number);
            if (!follow(m_kept.at(number)->value, change))
                return false;
            if (change)
                for (const Change::Entry& entry : change->added)
                    if (entry.value && !follow(*entry.value, nullptr))
                        return false;
        }
        return true;
    }

    // The page tree root's entries that are not about its pages.
    QList<std::pair<QByteArrayView, const Node*>> rootEntries() {
        QList<std::pair<QByteArrayView, const Node*>> entries;
        const Object* root = m_document.object(m_pageRoot);
        for (qsizetype i = 0; root && i + 1 < root->value.items.size(); i += 2) {
            const QByteArrayView key = m_document.text(root->value.items[i]);
            if (key != "/Type" && key != "/Kids" && key != "/Count" && key != "/Parent")
                entries.append({key, &root->value.items[i + 1]});
        }
        return entries;
    }

    const Change* changeOf(qint64 number) const {
        const auto change = m_changes.constFind(number);
        return change == m_changes.cend() ? nullptr : &*change;
    }

    QByteArray referenceTo(qint64 number) const {
        if (m_droppedPages.contains(number))
            return "null";
        const qint64 renumbered =
            m_numbers.value(m_pageNodes.contains(number) ? m_pageRoot : number);
        return QByteArray::number(renumbered) + " 0 R";
    }

    void put(const Written& written, QByteArray& out) const {
        out += written.reference ? referenceTo(written.reference) : written.text;
    }

    void render(const Node& node, const Change* change, bool outermost, QByteArray& out) const {
        if (change)
            if (const auto replaced = change->replaced.constFind(&node);
                replaced != change->replaced.cend()) {
                put(*replaced, out);
                return;
            }
        if (node.kind == Node::Kind::Reference) {
            out += referenceTo(node.number);
            return;
        }
        const QByteArrayView bytes(m_document.bytes());
        qsizetype at = node.begin;
        for (const Node& item : node.items) {
            out += bytes.sliced(at, item.begin - at);
            render(item, change, false, out);
            at = item.end;
        }
        if (outermost && change && !change->added.isEmpty() &&
            node.kind == Node::Kind::Dictionary) {
            const qsizetype closing = node.end - 2; // ">>"
            out += bytes.sliced(at, closing - at);
            if (!out.isEmpty() && !isPdfSpace(out.back()))
                out += '\n';
            for (const Change::Entry& entry : change->added) {
                out += entry.key + ' ';
                if (entry.value)
                    render(*entry.value, nullptr, false, out);
                else
                    put(entry.written, out);
                out += '\n';
            }
            at = closing;
        }
        out += bytes.sliced(at, node.end - at);
    }

    // Laid out as Qt lays out its own.
    QByteArray pageRoot() {
        QByteArray out("<<\n/Type /Pages\n/Kids \n[\n");
        for (qsizetype i = m_first; i <= m_last; ++i)
            out += referenceTo(m_pages[i - 1]) + '\n';
        out += "]\n/Count " + QByteArray::number(m_last - m_first + 1) + '\n';
        for (const auto& [key, value] : rootEntries()) {
            out += key;
            out += ' ';
            render(*value, nullptr, false, out);
            out += '\n';
        }
        return out + ">>";
    }

    QByteArray write() {
        // The objects keep their order, the new page tree root taking the old
        // one's place: cutting every page gives back the same numbers.
        QList<qint64> order{m_pageRoot};
        order.reserve(qsizetype(m_kept.size()) + 1);
        for (const auto& kept : m_kept)
            order.append(kept.first);
        std::sort(order.begin(), order.end());
        for (qsizetype i = 0; i < order.size(); ++i)
            m_numbers.insert(order[i], i + 1);

        const QByteArray& bytes = m_document.bytes();
        QByteArray out = headerOf(bytes);
        QList<qsizetype> offsets;
        offsets.reserve(order.size());
        for (const qint64 number : std::as_const(order)) {
            offsets.append(out.size());
            out += QByteArray::number(m_numbers.value(number)) + " 0 obj\n";
            if (number == m_pageRoot) {
                out += pageRoot();
            } else {
                const Object& object = *m_kept.at(number);
                const Change* change = changeOf(number);
                render(object.value, change, true, out);
                if (object.isStream()) {
                    out += "\nstream\n";
                    out += change && change->data
                               ? *change->data
                               : bytes.sliced(object.dataBegin, object.dataEnd - object.dataBegin);
                    out += "\nendstream";
                }
            }
            out += "\nendobj\n";
        }

        // A fresh identifier: two copies of one form are two documents, even
        // when their pages are alike.
        QCryptographicHash hash(QCryptographicHash::Md5);
        hash.addData(out);
        if (const Node* id = m_document.entry(m_document.trailer(), "/ID"))
            hash.addData(m_document.text(*id));
        hash.addData(QByteArray(QByteArray::number(m_first) + ' ' + QByteArray::number(m_last)));
        const QByteArray id = '<' + hash.result().toHex() + '>';

        const qsizetype table = out.size();
        out += "xref\n0 " + QByteArray::number(order.size() + 1) + "\n0000000000 65535 f \n";
        for (const qsizetype offset : std::as_const(offsets))
            out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        out += "trailer\n<<\n/Size " + QByteArray::number(order.size() + 1) + "\n/Info " +
               referenceTo(m_info) + "\n/Root " + referenceTo(m_root) + "\n/ID [ " + id + ' ' + id +
               " ]\n>>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
        return out;
    }

    Document m_document;
    const int m_first;
    const int m_last;
    const QString m_title;
    qint64 m_root = 0;
    qint64 m_info = 0;
    qint64 m_pageRoot = 0;
    QList<qint64> m_pages;           // every page, in order
    QHash<qint64, qint64> m_parents; // of the page tree's nodes and pages
    QSet<qint64> m_pageNodes;        // the page tree's nodes
    QSet<qint64> m_keptPages;
    QSet<qint64> m_droppedPages;
    QHash<qint64, Change> m_changes;
    std::map<qint64, const Object*> m_kept; // by number: the order they are written in
    QList<qint64> m_pending;
    QHash<qint64, qint64> m_numbers; // new numbers of the objects written
};

} // namespace

QByteArray pdfPages(const QByteArray& whole, int first, int last, const QString& title) {
    return Cut(whole, first, last, title).run();
}
