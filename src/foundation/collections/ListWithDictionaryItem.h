#pragma once

namespace rz {

/// A content record that carries its own key.
template <class K>
class IListWithDictionaryItem {
public:
    virtual K _Key() const = 0;

protected:
    ~IListWithDictionaryItem() = default;
};

/// A small keyed record, authored inside the table that holds it.
template <class K>
class ListWithDictionaryItem : public IListWithDictionaryItem<K> {
public:
    K Key{};

    K _Key() const final { return Key; }
};

/// A keyed record that is authored on its own and that other records refer to.
template <class K>
class ListWithDictionaryItemAsset : public ListWithDictionaryItem<K> {};

}  // namespace rz
