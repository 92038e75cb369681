#include "FailureKinds.h"
#include "SessionDocumentsTest.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

class SessionDocumentsModelTest : public SessionDocumentsTest
{ };

RemoteDocumentUpload document(const QByteArray& json)
{
    return {1, JSONValue::parse(json)->object().value()};
}

TEST_F(SessionDocumentsModelTest, StartsEmpty)
{
    EXPECT_TRUE(model->documents().isEmpty());
    EXPECT_TRUE(model->pendingUploads().isEmpty());
    EXPECT_FALSE(model->isDropTarget.value());
    EXPECT_FALSE(model->isUploadingFiles.value());
    EXPECT_EQ(progress(), QString());
    EXPECT_EQ(model->uploadProgress.value(), 0);
    EXPECT_FALSE(model->hasUnsentWork());
    EXPECT_EQ(alertOf(*model), none);
    EXPECT_EQ(requestCount(), 0);
}

TEST_F(SessionDocumentsModelTest, LoadsTheDocumentsInTheirOrder)
{
    const QSignalSpy changes(model.get(), &SessionDocumentsModel::documentsChanged);
    load();
    ASSERT_EQ(requestCount(), 1);
    EXPECT_EQ(line(0), u"GET /remote-notary/sessions/7/documents"_s);
    EXPECT_EQ(header(0, "Authorization"), "Bearer priyaraman-token");
    answer(
        0, R"({"documents": [{"upload_id": 9, "label": "Passport"}, {"id": 4, "document_name": "Deed"}]})");
    EXPECT_EQ(documentNames(), (QList<QString>{u"Passport"_s, u"Deed"_s}));
    EXPECT_EQ(model->documents().at(0).id, 9);
    EXPECT_EQ(model->documents().at(1).id, 4);
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(SessionDocumentsModelTest, ADocumentsNewContentsAreShownThoughItComparesEqual)
{
    load();
    answer(0, documents({"Deed"}));
    const QSignalSpy changes(model.get(), &SessionDocumentsModel::documentsChanged);
    load();
    answer(1, documents({"Deed, signed"}));
    EXPECT_EQ(documentNames(), QList<QString>{u"Deed, signed"_s});
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(SessionDocumentsModelTest, TheNewestLoadWins)
{
    load();
    load();
    answer(1, documents({"new"}));
    answer(0, documents({"old"}));
    EXPECT_EQ(documentNames(), QList<QString>{u"new"_s});
}

TEST_F(SessionDocumentsModelTest, AnEarlierLoadsFailureIsNobodysBusiness)
{
    load();
    load();
    fail(0);
    EXPECT_EQ(alertOf(*model), none);
    answer(1, documents({"new"}));
    EXPECT_EQ(documentNames(), QList<QString>{u"new"_s});
}

class SessionDocumentsFailure : public SessionDocumentsModelTest,
                                public testing::WithParamInterface<FailureKind>
{ };

TEST_P(SessionDocumentsFailure, OfALoadKeepsTheList)
{
    load();
    answer(0, documents({"Deed", "Passport"}));
    load();
    GetParam().happen(*webSession, 1);
    settle();
    const bool isExpiry = GetParam().message.isEmpty();
    EXPECT_EQ(auth.isSignedIn(), !isExpiry);
    const QList<QString> alert{u"Cannot Load Files"_s, GetParam().message};
    EXPECT_EQ(alertOf(*model), isExpiry ? none : alert);
    EXPECT_EQ(documentNames(), (QList<QString>{u"Deed"_s, u"Passport"_s}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SessionDocumentsFailure, testing::ValuesIn(failureKinds()), ByName());

TEST_F(SessionDocumentsModelTest, WithoutAUserItSignsOutAndStops)
{
    attach(u"a.pdf"_s);
    auth.signOut();
    load();
    upload();
    EXPECT_EQ(requestCount(), 0);
    EXPECT_EQ(alertOf(*model), none);
    EXPECT_FALSE(model->isUploadingFiles.value());
    EXPECT_EQ(progress(), QString());
}

TEST_F(SessionDocumentsModelTest, ALateListForSomebodyElseShowsNothing)
{
    load();
    replaceUser(account(u"Second"_s));
    answer(0, documents({"Deed"}));
    EXPECT_EQ(documentNames(), none);
    load();
    auth.signOut();
    answer(1, "{}", 401);
    EXPECT_EQ(alertOf(*model), none);
}

TEST_F(SessionDocumentsModelTest, LivesUntilItsAnswer)
{
    load();
    const std::weak_ptr<SessionDocumentsModel> gone = model;
    model.reset();
    EXPECT_FALSE(gone.expired());
    answer(0, "[]");
    EXPECT_TRUE(gone.expired());
}

struct AddressRow
{
    std::string name;
    QByteArray json;
    QString opened; ///< empty when nothing is
};

void PrintTo(const AddressRow& row, std::ostream* out)
{
    *out << row.name;
}

class OpenUpload : public SessionDocumentsModelTest, public testing::WithParamInterface<AddressRow>
{ };

TEST_P(OpenUpload, HandsOnWebsitesOnly)
{
    const RemoteDocumentUpload upload = document(GetParam().json);
    model->openUpload(upload);
    QList<QUrl> opened;
    for (const QUrl& address : systemOpen.websites) {
        if (isSafeWebsite(address))
            opened += address;
    }
    const QList<QUrl> expected = GetParam().opened.isEmpty() ? QList<QUrl>() : QList{QUrl(GetParam().opened)};
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(SessionDocumentsModel::canOpen(upload), !expected.isEmpty());
    EXPECT_TRUE(systemOpen.mails.isEmpty());
    EXPECT_EQ(alertOf(*model), none);
}

INSTANTIATE_TEST_SUITE_P(Addresses, OpenUpload,
    testing::Values(
        AddressRow{"Pdf", R"({"pdf_url": "https://h.example/a.pdf"})", u"https://h.example/a.pdf"_s},
        AddressRow{"PdfBeforeFile",
            R"({"file_url": "https://h.example/f", "pdf_url": "https://h.example/p"})",
            u"https://h.example/p"_s},
        AddressRow{"FileBeforeDownload",
            R"({"download_url": "https://h.example/d", "file_url": "https://h.example/f"})",
            u"https://h.example/f"_s},
        AddressRow{"Download", R"({"download_url": "https://h.example/d"})", u"https://h.example/d"_s},
        AddressRow{"NullWordsArePassedOver",
            R"({"pdf_url": "null", "file_url": "  ", "download_url": "https://h.example/d"})",
            u"https://h.example/d"_s},
        AddressRow{"Http", R"({"pdf_url": "http://h.example/a"})", u"http://h.example/a"_s},
        AddressRow{"UpperCase", R"({"pdf_url": "HTTPS://H.example/A"})", u"https://h.example/A"_s},
        AddressRow{"Blanks", R"({"pdf_url": " https://h.example/my file.pdf\n"})",
            u"https://h.example/my%20file.pdf"_s},
        AddressRow{"Query", R"({"pdf_url": "https://h.example/a?b=c&d=%2F#e"})",
            u"https://h.example/a?b=c&d=%2F#e"_s},
        AddressRow{"TheFirstThatIsThereDecides",
            R"({"pdf_url": "javascript:alert", "file_url": "https://h.example/f"})", {}},
        AddressRow{"None", "{}", {}}, AddressRow{"File", R"({"pdf_url": "file:///etc/passwd"})", {}},
        AddressRow{"Share", R"({"pdf_url": "smb://h.example/a"})", {}},
        AddressRow{"Data", R"({"pdf_url": "data:text/html,hi"})", {}},
        AddressRow{"Option", R"({"pdf_url": "-x"})", {}},
        AddressRow{"Relative", R"({"pdf_url": "/uploads/a.pdf"})", {}},
        AddressRow{"SchemeRelative", R"({"pdf_url": "//h.example/a"})", {}},
        AddressRow{"WithoutHost", R"({"pdf_url": "https:///a"})", {}},
        AddressRow{"UserInfo", R"({"pdf_url": "https://me:secret@h.example/a"})", {}},
        AddressRow{"Mail", R"({"pdf_url": "mailto:a@h.example"})", {}},
        AddressRow{"Number", R"({"pdf_url": 42})", {}},
        AddressRow{"List", R"({"pdf_url": ["https://h"]})", {}}),
    ByName());

struct IconRow
{
    std::string name;
    QByteArray json;
    QString icon;
};

void PrintTo(const IconRow& row, std::ostream* out)
{
    *out << row.name;
}

class DocumentIcon : public testing::TestWithParam<IconRow>
{ };

TEST_P(DocumentIcon, FollowsTheFileName)
{
    EXPECT_EQ(SessionDocumentsModel::icon(document(GetParam().json)), GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(Files, DocumentIcon,
    testing::Values(IconRow{"Pdf", R"({"original_filename": "a.PDF"})", u"doc.richtext.fill"_s},
        IconRow{"Photo", R"({"file_name": "a.heif"})", u"photo.fill"_s},
        IconRow{
            "OriginalFirst", R"({"file_name": "a.jpg", "original_filename": "b.docx"})", u"doc.text.fill"_s},
        IconRow{"Table", R"({"file_name": "../../x.xlsx"})", u"tablecells.fill"_s},
        IconRow{"OtherEnding", R"({"file_name": "x.pdf.exe"})", u"doc.fill"_s},
        IconRow{"Address", R"({"file_name": "https://h/?a=b#c.png"})", u"photo.fill"_s},
        IconRow{"None", R"({"document_name": "x.pdf"})", u"doc.fill"_s}),
    ByName());

TEST_F(SessionDocumentsModelTest, KnowsTheUploader)
{
    EXPECT_EQ(
        SessionDocumentsModel::uploader(document(R"({"uploaded_by_name": "<b>Priya"})")), u"<b>Priya"_s);
    EXPECT_EQ(SessionDocumentsModel::uploader(document(R"({"uploaded_by_name": "null"})")), QString());
    EXPECT_EQ(SessionDocumentsModel::uploader(document("{}")), QString());
}

} // namespace
