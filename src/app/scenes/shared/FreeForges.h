#pragma once

namespace ms {

class Message;
class MyApp;

/// The free forges that have come due, as the screens that hear of them take them: they keep them in the record and
/// open the exchange shop on its first page. False for any other message.
bool enterOnFreeForges(MyApp& app, const Message& message);

}  // namespace ms
